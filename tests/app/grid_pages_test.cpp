// The six grid pages on the shared grid pattern, headless, one table per
// concern: values shown and stored, the integer check, the length, code page
// and separator rules, the rule counts; and the message tags dialog.

#include "pages/GridPages.h"
#include "pages/MessageTagsDialog.h"
#include "settings/test_images.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace z51::testing {
namespace {

using pages::BoundGrid;
using pages::GridPage;
using settings::FieldText;
using settings::SetFieldText;
using settings::SettingsImage;

// Builds one grid page over its own default image and scripted dialogs, so each case starts from a
// fresh page. The rig lives on the heap and is handed out through a unique_ptr, so the image and
// dialogs the page works on stay at one address when the rig is returned. The tests depend on
// this: they change p->image and then call ShowSettings to see the change.
struct GridRig {
    template <typename P>
    static std::unique_ptr<GridRig> Of() {
        auto p = std::make_unique<GridRig>();
        // The page gets no parent widget, so only the unique_ptr owns it.
        p->page = std::make_unique<P>(nullptr, app::PageContext{p->image, p->dialogs});
        // Fills the cells from the default image once; cases that preset values call ShowSettings
        // again afterwards.
        p->page->ShowSettings();
        return p;
    }
    // Types into a cell as the user would (the page marks itself modified).
    void Type(int grid, int row, int column, const QString& text) {
        page->Grid(grid)->item(row, column)->setText(text);
    }
    // Reads a cell of grid number grid; the phones page has two grids, 0 for incoming and 1 for
    // outgoing numbers.
    QString Cell(int grid, int row, int column) const { return page->Grid(grid)->item(row, column)->text(); }

    // Declared before page, so the dialogs and image are destroyed after the page that works on
    // them.
    ScriptedDialogs dialogs;
    SettingsImage image = settings::testing::DefaultImage();
    std::unique_ptr<GridPage> page;
};

using Factory = std::function<std::unique_ptr<GridRig>()>;

// For each page and column: a value in the image is shown, and a typed value
// is stored in the right variable by "Применить".
TEST(GridPages, ShowAndStoreEveryColumn) {
    // One row per page and column. preset puts a value in the image, shown is what the cell must
    // display, typed is entered, and stored reads back the variable that Apply must have written,
    // to compare with expected.
    struct Case {
        const char* what;
        Factory make;
        int grid, row, column;
        std::function<void(SettingsImage&)> preset;
        QString shown, typed;
        std::function<std::string(SettingsImage&)> stored;
        std::string expected;
    };
    // The incoming number shows that blanks around a number are trimmed ("  +7911  " is stored as
    // "+7911"), while the SMS text keeps its leading blanks. The mode name row shows that the
    // image holds code page 1251 bytes while the cell shows and takes ordinary text.
    const Case cases[] = {
        {"timer period", GridRig::Of<pages::TimersPage>, 0, 3, 1, [](SettingsImage& s) { s.timers[3].period = 1000; },
         "1000", "60000", [](SettingsImage& s) { return std::to_string(s.timers[3].period); }, "60000"},
        {"timer type", GridRig::Of<pages::TimersPage>, 0, 4, 2, [](SettingsImage& s) { s.timers[4].type = 1; },
         "разовый", "циклический", [](SettingsImage& s) { return std::to_string(s.timers[4].type); }, "2"},
        {"incoming number", GridRig::Of<pages::PhonesPage>, 0, 2, 1,
         [](SettingsImage& s) { SetFieldText(s.InCommingNumber[2], "+7900"); }, "+7900", "  +7911  ",
         [](SettingsImage& s) { return std::string(FieldText(s.InCommingNumber[2])); }, "+7911"},
        {"outgoing number", GridRig::Of<pages::PhonesPage>, 1, 4, 1,
         [](SettingsImage& s) { SetFieldText(s.OutCommingNumber[4], "112"); }, "112", "911",
         [](SettingsImage& s) { return std::string(FieldText(s.OutCommingNumber[4])); }, "911"},
        {"SMS number", GridRig::Of<pages::TSMSFrame1>, 0, 15, 1,
         [](SettingsImage& s) { SetFieldText(s.sms[15].number, "+7"); }, "+7", "+7999",
         [](SettingsImage& s) { return std::string(FieldText(s.sms[15].number)); }, "+7999"},
        {"SMS text keeps its blanks", GridRig::Of<pages::TSMSFrame1>, 0, 0, 2,
         [](SettingsImage& s) { SetFieldText(s.sms[0].text, "hi"); }, "hi", "  alarm &S_kh",
         [](SettingsImage& s) { return std::string(FieldText(s.sms[0].text)); }, "  alarm &S_kh"},
        {"command", GridRig::Of<pages::SmsCommandsPage>, 0, 7, 1,
         [](SettingsImage& s) { SetFieldText(s.Command[7], "open"); }, "open", "close",
         [](SettingsImage& s) { return std::string(FieldText(s.Command[7])); }, "close"},
        {"USSD request", GridRig::Of<pages::UssdPage>, 0, 1, 1,
         [](SettingsImage& s) { SetFieldText(s.ussd[1].request, "*100#"); }, "*100#", "*102#",
         [](SettingsImage& s) { return std::string(FieldText(s.ussd[1].request)); }, "*102#"},
        {"USSD number", GridRig::Of<pages::UssdPage>, 0, 3, 2,
         [](SettingsImage& s) { SetFieldText(s.ussd[3].number, "+7"); }, "+7", "+8",
         [](SettingsImage& s) { return std::string(FieldText(s.ussd[3].number)); }, "+8"},
        {"mode name (code page 1251 in the image)", GridRig::Of<pages::ModesPage>, 0, 2, 1,
         [](SettingsImage& s) { SetFieldText(s.ModeName[2], "\xC3\xEE\xF0\xEE\xE4"); }, "Город", "Трасса",
         [](SettingsImage& s) { return std::string(FieldText(s.ModeName[2])); }, "\xD2\xF0\xE0\xF1\xF1\xE0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig per case, so no case sees the edits of another.
        auto p = c.make();
        c.preset(p->image);
        p->page->ShowSettings();
        EXPECT_EQ(p->Cell(c.grid, c.row, c.column), c.shown);
        p->Type(c.grid, c.row, c.column, c.typed);
        // Typing marks the page modified and Apply clears the flag. None of these values may bring
        // up a dialog.
        EXPECT_TRUE(p->page->IsModified());
        p->page->Apply();
        EXPECT_FALSE(p->page->IsModified());
        EXPECT_EQ(c.stored(p->image), c.expected);
        EXPECT_TRUE(p->dialogs.shown.empty());
    }
}

TEST(GridPages, TimerPeriodsAndTypes) {
    auto p = GridRig::Of<pages::TimersPage>();
    p->image.timers[2].period = 500;
    p->image.timers[5].type = 3;
    p->page->ShowSettings();
    // A type of 3 in the image is shown as "циклический", and after Apply it is stored as 2, the
    // value that label gives in the first table.
    EXPECT_EQ(p->Cell(0, 5, 2), "циклический");
    // Worked values: an empty cell stores 0 and " 250 " is trimmed to 250. "-1" is shown back as
    // 4294967295, which is 2^32 − 1, the same 32 bits read as unsigned.
    p->Type(0, 0, 1, "");
    p->Type(0, 1, 1, " 250 ");
    p->Type(0, 3, 1, "-1");
    p->page->Apply();
    EXPECT_EQ(p->image.timers[0].period, 0);
    EXPECT_EQ(p->image.timers[1].period, 250);
    EXPECT_EQ(p->Cell(0, 3, 1), "4294967295");
    EXPECT_EQ(p->image.timers[5].type, 2);

    // Not an integer: the message, the cell open with the text typed, the old period kept.
    p->Type(0, 2, 1, "12a");
    // Only the timer 2 cell fails, so exactly one dialog is shown, and its text starts with the
    // typed value.
    p->page->Apply();
    ASSERT_EQ(p->dialogs.shown.size(), 1u);
    EXPECT_EQ(p->dialogs.shown[0].title, "Ошибка данных");
    EXPECT_EQ(p->dialogs.shown[0].text, "12a  не является целым числом.");
    EXPECT_EQ(p->image.timers[2].period, 500);
    EXPECT_EQ(p->Cell(0, 2, 1), "12a") << "the typed text stays to be corrected";
    // Row 3 still shows 4294967295 from the earlier Apply, and this second Apply reads it back as
    // -1, so showing and storing round-trip.
    EXPECT_EQ(p->image.timers[3].period, -1) << "4294967295 as shown reads back as the same period";
    EXPECT_TRUE(p->page->IsModified());

    // The type toggles in its column only.
    BoundGrid* grid = p->page->Grid();
    // ToggleType changes the cell only when the current cell is in the type column (2): toggling
    // twice returns to the first label. In the period column (1) the cell keeps "0".
    grid->setCurrentCell(6, 2);
    grid->ToggleType();
    EXPECT_EQ(p->Cell(0, 6, 2), "разовый");
    grid->ToggleType();
    EXPECT_EQ(p->Cell(0, 6, 2), "циклический");
    grid->setCurrentCell(6, 1);
    grid->ToggleType();
    EXPECT_EQ(p->Cell(0, 6, 1), "0");
}

// A text never changes silently: a cut is named, a number too long or a
// character outside code page 1251 is refused with the row named, and a
// value the settings text cannot carry is stored but marked.
TEST(GridPages, TextsThatDoNotFit) {
    // refused selects the outcome a case expects: either a dialog with the page left modified, or
    // a quiet store with a note on the page.
    struct Case {
        const char* what;
        Factory make;
        int grid, row, column;
        QString typed;
        bool refused;
        QString message;  // part of the refusal, or of the page's note
    };
    // Rows are named by their index: row 3 of the SMS grid is "SMS3", and row 1 of the incoming
    // phones is "INCALL1".
    const Case cases[] = {
        // A text keeps no more than its line of the settings text carries:
        // 39 characters after "SMS3_text=", 40 after "Command3=".
        {"SMS text of 100 characters is cut to 39", GridRig::Of<pages::TSMSFrame1>, 0, 3, 2, QString(100, 'x'), false,
         "SMS3, \"Текст SMS, (только латиница)\": обрезано до 39 символов"},
        {"mode name of 31 characters is cut to 30", GridRig::Of<pages::ModesPage>, 0, 1, 1, QString(31, 'm'), false,
         "обрезано до 30 символов"},
        {"phone number of 20 characters is refused", GridRig::Of<pages::PhonesPage>, 0, 1, 1,
         QStringLiteral("+7900123456789012345"), true, "INCALL1, \"Значение\": длиннее 15 символов."},
        {"a character outside code page 1251", GridRig::Of<pages::SmsCommandsPage>, 0, 3, 1, QStringLiteral("open 你"),
         true, "Command3, \"Текст команды (только латиница)\": символ, которого нет в кодовой странице 1251"},
        {"the euro sign is in code page 1251", GridRig::Of<pages::TSMSFrame1>, 0, 2, 2, QStringLiteral("10 €"), false,
         ""},
        {"a comma splits the text on the tracker", GridRig::Of<pages::TSMSFrame1>, 0, 4, 2, QStringLiteral("a,b"),
         false, "запятая или точка с запятой"},
        {"a command of 41 characters is cut to the 40 its line carries", GridRig::Of<pages::SmsCommandsPage>, 0, 3, 1,
         QString(41, 'c'), false, "Command3, \"Текст команды (только латиница)\": обрезано до 40 символов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = c.make();
        p->Type(c.grid, c.row, c.column, c.typed);
        p->page->Apply();
        // A refused value keeps the page modified and leaves the typed text in the cell for the
        // user to correct. Only the start of the dialog text is compared.
        if (c.refused) {
            ASSERT_EQ(p->dialogs.shown.size(), 1u);
            EXPECT_TRUE(p->dialogs.shown[0].text.startsWith(c.message)) << p->dialogs.shown[0].text.toStdString();
            EXPECT_TRUE(p->page->IsModified());
            EXPECT_EQ(p->Cell(c.grid, c.row, c.column), c.typed);
        } else {
            EXPECT_TRUE(p->dialogs.shown.empty());
            EXPECT_FALSE(p->page->IsModified());
            EXPECT_TRUE(p->page->Notes()->text().contains(c.message)) << p->page->Notes()->text().toStdString();
            // QString::contains of an empty string is always true, so a case with no message
            // checks instead that the notes are empty.
            if (c.message.isEmpty()) {
                EXPECT_TRUE(p->page->Notes()->text().isEmpty());
            }
        }
    }
}

// The count column counts the rules whose first value matches the row. Two rules with 0x202 give
// "2" on timer row 2, and a row with no rule shows "-". Their second values differ, so the second
// value does not keep a rule out of the count.
TEST(GridPages, RuleCounts) {
    auto timers = GridRig::Of<pages::TimersPage>();
    timers->image.rules[3] = {0x202, 0x104, 1};
    timers->image.rules[17] = {0x202, 0x600, 1};
    timers->page->ShowSettings();
    EXPECT_EQ(timers->Cell(0, 2, 3), "2");
    EXPECT_EQ(timers->Cell(0, 1, 3), "-");
    auto commands = GridRig::Of<pages::SmsCommandsPage>();
    // The cast is needed because a non-constant int such as 0x600 + slot may not narrow to
    // std::int16_t inside braces.
    for (int slot : {0, 1, 2}) commands->image.rules[slot] = {0x505, static_cast<std::int16_t>(0x600 + slot), 1};
    commands->page->ShowSettings();
    EXPECT_EQ(commands->Cell(0, 5, 2), "3");
    EXPECT_EQ(commands->Cell(0, 4, 2), "-");
}

// The tag list has 16 tags of five characters each. FormShow puts back a tag the user edited, and
// CopyTag puts the tag of the given row on the system clipboard.
TEST(TegList, TagsAndCopy) {
    pages::MessageTagsDialog form;
    EXPECT_EQ(form.windowTitle(), "Список тегов");
    EXPECT_EQ(form.Grid->item(0, 0)->text(), "&Gpsf");
    EXPECT_EQ(form.Grid->item(15, 0)->text(), "&Curs");
    for (int n = 0; n < 16; ++n) EXPECT_EQ(form.Grid->item(n, 0)->text().size(), 5);
    form.Grid->item(3, 0)->setText("edited");
    form.FormShow();
    EXPECT_EQ(form.Grid->item(3, 0)->text(), "&Xgmm");
    form.CopyTag(8);
    EXPECT_EQ(QApplication::clipboard()->text(), "&S_kh");
}

}  // namespace
}  // namespace z51::testing
