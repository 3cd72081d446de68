#pragma once
// Shows every page of the tree in turn and saves the window as a PNG named
// after the node.

#include <QString>

namespace z51::app {

class TMainForm;

// False when a picture could not be written.
bool SaveScreenshots(TMainForm& window, const QString& folder);

}  // namespace z51::app
