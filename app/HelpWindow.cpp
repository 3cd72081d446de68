/*
 * Shows the user's guide in a non-modal dialog. ShowSection loads one Markdown page from the
 * resource folder of the running language, falling back to the contents page, and Section tells
 * which page is shown. The browser subclass narrows each wide picture to the visible width as it
 * loads, so long pages need no sideways scrolling.
 */
#include "app/HelpWindow.h"

#include "platform/Language.h"
#include "ui/FontScale.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace z51::app {

using tools::CurrentLanguage;
using tools::LanguageCode;

namespace {

// The guide's pictures are screenshots of the whole window: shown no wider
// than the text, so the guide reads without scrolling sideways.
class GuideBrowser final : public QTextBrowser {
public:
    // Only images are changed; anything else is returned as loaded. An image may arrive as bytes
    // or as a ready QImage.
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource) return resource;
        QImage image;
        if (resource.canConvert<QByteArray>()) image.loadFromData(resource.toByteArray());
        if (resource.canConvert<QImage>() && image.isNull()) image = resource.value<QImage>();
        // The room is the viewport width less 40, never under 320. With a 700-pixel viewport, a
        // 1200-pixel screenshot is scaled to 660 while a 500-pixel one is returned untouched.
        const int room = std::max(320, viewport()->width() - 40);
        if (image.isNull() || image.width() <= room) return resource;
        return image.scaledToWidth(room, Qt::SmoothTransformation);
    }
};

// The guide's resource folder for the program's language.
QString GuideFolder() { return QStringLiteral(":/guide/") + LanguageCode(CurrentLanguage()); }

}  // namespace

// The browser is created here and kept in the public member. ShowSection and Section both rely on
// it.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Руководство пользователя"));
    auto* layout = new QVBoxLayout(this);
    browser = new GuideBrowser;
    browser->setObjectName(QStringLiteral("guideBrowser"));
    browser->setAccessibleName(tr("Руководство пользователя"));
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close is the default button, so Enter closes the guide. "Содержание" goes back to the index
    // page.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* contents = buttons->addButton(tr("Содержание"), QDialogButtonBox::ActionRole);
    connect(contents, &QPushButton::clicked, this, [this] { ShowSection(QStringLiteral("index")); });
    layout->addWidget(buttons);
    resize(ScaledToFont(*this, QSize(720, 600)));
}

// The path is the language folder plus the section and ".md". A section with no file of its own
// falls back to index.md, so an unknown name still opens the contents.
void HelpWindow::ShowSection(const QString& section) {
    QString file = GuideFolder() + QLatin1Char('/') + section + QStringLiteral(".md");
    if (!QFileInfo::exists(file)) file = GuideFolder() + QStringLiteral("/index.md");
    // Prefixing "qrc" to the ":/guide/..." path gives a qrc: URL, read as Markdown.
    browser->setSource(QUrl(QStringLiteral("qrc") + file), QTextDocument::MarkdownResource);
}

// The base name of the shown path, so ".../log.md" gives "log"; completeBaseName drops only the
// last suffix.
QString HelpWindow::Section() const { return QFileInfo(browser->source().path()).completeBaseName(); }

}  // namespace z51::app
