#pragma once
// The grid pattern shared by the timers, phone numbers, outgoing SMS, SMS
// commands, USSD and mode names pages: a grid whose first column names each
// row and whose other cells are each bound to one settings variable. A page
// describes its grids (columns, variables, limits, the count of rules per
// row); this code fills them from the settings image, marks the page
// modified on edits, and stores them back in Apply with the integer check,
// the code page check and the length rules, never changing a text silently.

#include "ui/Page.h"

#include <QTableWidget>

#include <functional>
#include <set>
#include <vector>

class QLabel;

namespace z51::pages {

struct GridColumn {
    enum class Kind {
        Text,       // a text field of the settings image
        Period,     // a 32-bit number shown unsigned (timer periods)
        TimerType,  // "разовый" / "циклический", toggled by double click, Enter or Space
        Count,      // how many rules use the row's event; never stored
    };
    // What happens to a text longer than its limit.
    enum class TooLong { Cut, Refuse };

    QString header;
    int width = 80;
    Kind kind = Kind::Text;
    // Text: the field of row n and its width in bytes (it holds width - 1 characters).
    std::function<char*(settings::SettingsImage&, int row)> field;
    std::size_t fieldSize = 0;
    int limit = 0;  // characters kept; 0: fieldSize - 1
    TooLong tooLong = TooLong::Cut;
    bool trim = false;  // leading and trailing blanks removed before storing
    // The settings variable of row n ("SMS3_text"), for the check that the
    // settings text can carry the value; empty: not in the settings text.
    std::function<QString(int row)> variable;
    // Period and TimerType: the timer of row n.
    std::function<std::int32_t&(settings::SettingsImage&, int row)> number;
    // Count: the event code of row n.
    int eventBase = 0;
};

struct GridSpec {
    const char* objectName;
    QString nameHeader;
    int nameWidth = 60;
    std::function<QString(int row)> rowName;  // "TIMER3"
    int rows = 0;
    std::vector<GridColumn> columns;  // the value columns, after the name column
};

// One grid bound to its spec. Row n of the table is item n; the header row
// is the table's horizontal header.
class BoundGrid final : public QTableWidget {
    Q_OBJECT
public:
    BoundGrid(GridSpec spec, QWidget* parent = nullptr);

    void Fill(const settings::SettingsImage& image);
    // Stores every cell; false when a cell was refused (its message shown,
    // the cell opened, its variable left as it was). `cut` collects the
    // cells whose text was cut to its limit.
    bool Store(settings::SettingsImage& image, app::Dialogs& dialogs, std::vector<QString>& cut);
    // Marks the cells whose text was cut, and those the settings text cannot
    // carry, with the reason as the cell's hint; the reasons go to `notes`.
    void Mark(const settings::SettingsImage& image, const std::set<std::pair<int, int>>& cutCells,
              std::vector<QString>& notes);
    // The cells whose text the last Store cut: (row, table column).
    const std::set<std::pair<int, int>>& LastCut() const { return lastCut_; }

    // Toggles the type cell under the cursor (double click, Enter, Space).
    void ToggleType();

signals:
    void Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridSpec spec_;
    bool filling_ = false;
    std::set<std::pair<int, int>> lastCut_;

    const GridColumn& Column(int tableColumn) const { return spec_.columns[static_cast<std::size_t>(tableColumn - 1)]; }
    void Open(int row, int column);

    friend class GridPage;
};

// A settings page of one or two bound grids with a help text, the apply
// button and a line that names what the last Apply cut or could not send.
class GridPage : public app::SettingsPage {
    Q_OBJECT
public:
    GridPage(QWidget* parent, app::PageContext context, const char* objectName);

    void ShowSettings() override;
    void Apply() override;

    BoundGrid* Grid(int index = 0) const { return grids_[static_cast<std::size_t>(index)]; }
    QLabel* Notes() const { return notes_; }

protected:
    // Builders for the page's constructor, in layout order.
    void AddHelp(const QString& text);
    BoundGrid* AddGrid(GridSpec spec, const QString& groupCaption, QLayout* into = nullptr);
    void Finish();  // the notes line and the apply button

private:
    std::vector<BoundGrid*> grids_;
    std::vector<std::set<std::pair<int, int>>> cutCells_;  // per grid, from the last Apply
    QLabel* notes_ = nullptr;
};

}  // namespace z51::pages
