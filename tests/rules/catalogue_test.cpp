#include "rules/Catalogue.h"
#include "settings/test_images.h"

#include <gtest/gtest.h>

#include <set>

namespace z51::rules {
namespace {

using settings::testing::DefaultImage;

TEST(Catalogues, SizesGroupsAndUniqueness) {
    const Catalogue* catalogues[] = {&Events(), &Actions()};
    const unsigned counts[] = {142, 106};
    const int groups[] = {7, 9};
    for (int c = 0; c < 2; ++c) {
        const Catalogue& cat = *catalogues[c];
        EXPECT_EQ(cat.Count(), counts[c]);
        EXPECT_EQ(cat.GroupCount(), groups[c]);
        std::set<int> codes;
        std::set<std::string> names;
        for (const CatalogueEntry& e : cat.Entries()) {
            EXPECT_TRUE(codes.insert(e.code).second) << e.name;
            EXPECT_TRUE(names.insert(e.name).second) << e.name;
            EXPECT_LE(e.name.size(), c == 0 ? 13u : 15u) << e.name;
            EXPECT_LT(e.group, cat.GroupCount());
        }
    }
    EXPECT_EQ(Events().GroupName(6), "Команды");
    EXPECT_EQ(Actions().GroupName(8), "Управление");
}

struct Lookup {
    const Catalogue* catalogue;
    std::int16_t code;
    const char* name;
    const char* description;
    int group;
};

// Spot checks along every run and the single rows around them.
TEST(Catalogues, LookUps) {
    const Lookup cases[] = {
        {&Events(), 0x000, "DI0_On", "Высокий логический уровень на входе 0", 0},
        {&Events(), 0x025, "DI5_Off", "Низкий логический уровень на входе 5", 0},
        {&Events(), 0x061, "CountStop1", "Остановка потока импульсов на счетчике 1", 0},
        {&Events(), 0x10C, "AI12_Hi", "Превышение напряжения на аналоговом входе 12", 1},
        {&Events(), 0x11F, "AI15_Low", "Падение напряжения на аналоговом входе 15", 1},
        {&Events(), 0x20F, "TIMER15", "Сработал циклический таймер 15", 2},
        {&Events(), 0x300, "INCALL", "Принят звонок с любого номера", 3},
        {&Events(), 0x314, "INCALL4", "Принят звонок с номера 4", 3},
        {&Events(), 0x602, "BatteryLow", "Разряд внутренней батареи на 90%", 4},
        {&Events(), 0x349, "SensorsER", "Неисправность модуля опроса входов", 4},
        {&Events(), 0x410, "Speed_Hi10", "Превышение скорости выше 10 км/ч", 5},
        {&Events(), 0x42F, "Speed_Low160", "Снижение скорости ниже 160 км/ч", 5},
        {&Events(), 0x50F, "Command15", "Принята SMS команда Command15", 6},
        {&Events(), 0x603, "", "", 0},
        {&Events(), 0x104, "", "", 0},
        {&Events(), -1, "", "", 0},
        {&Actions(), 0x000, "SMS0", "Отправить SMS0", 1},
        {&Actions(), 0x62F, "StartTimer15", "Перезапустить таймер 15", 0},
        {&Actions(), 0x404, "OUTCALL4", "Набрать номер 4 (отбой при разговоре)", 4},
        {&Actions(), 0x523, "OUT3_Toggle", "Переключить выход 3", 6},
        {&Actions(), 0x510, "OUT0_Off", "Выключить выход 0", 6},
        {&Actions(), 0x60F, "ZummOff", "Подавить звуковой сигнал", 7},
        {&Actions(), 0x7AB, "Reset_AI11", "Сбросить фильтр аналогового входа AI_11", 8},
        {&Actions(), 0x7AF, "ResetFilters", "Сбросить фильтры всех аналоговых входов", 8},
        {&Actions(), -1, "", "", 0},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.catalogue->FindName(c.code), c.name);
        EXPECT_EQ(c.catalogue->FindDescription(c.code), c.description);
        EXPECT_EQ(c.catalogue->GroupOf(c.code), c.group);
        if (*c.name) {
            EXPECT_EQ(c.catalogue->FindCode(c.name), c.code);
        }
    }
    EXPECT_EQ(Events().FindCode("di0_on"), -1);
    EXPECT_EQ(Events().FindCode("СОБЫТИЯ"), -1);
    EXPECT_EQ(Events().FindCode("DI0_On "), -1);
    EXPECT_EQ(Actions().FindCode("DI0_On"), -1);
}

TEST(Catalogues, OutputsComeInTriples) {
    std::vector<std::string> names;
    for (const auto& e : Actions().Entries()) {
        if (e.group == 6) names.push_back(e.name);
    }
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], "OUT0_On");
    EXPECT_EQ(names[1], "OUT0_Off");
    EXPECT_EQ(names[2], "OUT0_Toggle");
    EXPECT_EQ(names[3], "OUT1_On");
    EXPECT_EQ(names[11], "OUT3_Toggle");
}

TEST(Catalogues, NodeTextSuffixes) {
    settings::SettingsImage s = DefaultImage();
    s.timers[3].period = -1;  // shown unsigned
    s.AnalogHiSet[13] = 12000;
    s.AnalogLowSet[2] = -1;
    settings::SetFieldText(s.Command[3], "abc");
    settings::SetFieldText(s.InCommingNumber[4], "+79001234567");
    settings::SetFieldText(s.sms[15].text, "\xCF\xF0\xE8\xE2\xE5\xF2");  // "Привет" in code page 1251
    settings::SetFieldText(s.ModeName[2], "\xC3\xEE\xF0\xEE\xE4");       // "Город"
    settings::SetFieldText(s.ussd[1].request, "*100#");
    settings::SetFieldText(s.OutCommingNumber[0], "112");
    const std::pair<std::pair<const Catalogue*, std::int16_t>, const char*> cases[] = {
        {{&Events(), 0x200}, "TIMER0 (60000 mc)"},
        {{&Events(), 0x203}, "TIMER3 (4294967295 mc)"},
        {{&Events(), 0x10D}, "AI13_Hi (12000 mV)"},
        {{&Events(), 0x112}, "AI2_Low (65535 mV)"},
        {{&Events(), 0x500}, "Command0 (не задано)"},
        {{&Events(), 0x503}, "Command3 (\"abc\")"},
        {{&Events(), 0x314}, "INCALL4 (\"+79001234567\")"},
        {{&Events(), 0x300}, "INCALL"},
        {{&Events(), 0x000}, "DI0_On"},
        {{&Events(), 0x603}, ""},
        {{&Actions(), 0x620}, "StartTimer0 (60000 mc)"},
        {{&Actions(), 0x643}, "StopTimer3 (4294967295 mc)"},
        {{&Actions(), 0x00F}, "SMS15 (\"Привет\")"},
        {{&Actions(), 0x000}, "SMS0 (не задано)"},
        {{&Actions(), 0x700}, "SetMode0"},
        {{&Actions(), 0x702}, "SetMode2 (Город)"},
        {{&Actions(), 0x411}, "USSD1 (\"*100#\")"},
        {{&Actions(), 0x400}, "OUTCALL0 (\"112\")"},
        {{&Actions(), 0x480}, "HungUp"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(key.first->NodeText(key.second, s), text) << key.second;
}

class Recorder final : public TreeSink {
public:
    explicit Recorder(std::vector<std::string>& out, std::string indent = "") : out_(out), indent_(std::move(indent)) {}
    std::unique_ptr<TreeSink> AddChild(const std::string& text) override {
        out_.push_back(indent_ + text);
        return std::make_unique<Recorder>(out_, indent_ + "  ");
    }

private:
    std::vector<std::string>& out_;
    std::string indent_;
};

TEST(Catalogues, LoadTreeGroupsEntriesInCatalogueOrder) {
    std::vector<std::string> nodes;
    Recorder root(nodes);
    const settings::SettingsImage s = DefaultImage();
    Events().LoadTree(root, s);
    ASSERT_EQ(nodes.size(), 7u + 142u);
    EXPECT_EQ(nodes[0], "Дискретные входа");
    EXPECT_EQ(nodes[1], "  DI0_On");
    // The calls group lists CallStart first, INCALL after CallAnswer.
    const auto calls = std::find(nodes.begin(), nodes.end(), "Звонки");
    ASSERT_NE(calls, nodes.end());
    EXPECT_EQ(*(calls + 1), "  CallStart");
    EXPECT_EQ(*(calls + 6), "  INCALL");
    EXPECT_EQ(nodes.back(), "  Command15 (не задано)");
}

TEST(Catalogues, ExportListLines) {
    std::vector<std::string> lines;
    EXPECT_EQ(Events().ExportList(lines), 7);
    EXPECT_EQ(lines.size(), 7u * 3 + 142);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Группа : Дискретные входа");
    EXPECT_EQ(lines[2], "Код    Имя               Описание");
    EXPECT_EQ(lines[3], "0      DI0_On            Высокий логический уровень на входе 0");
    lines.clear();
    EXPECT_EQ(Actions().ExportList(lines), 9);
    EXPECT_EQ(lines.size(), 9u * 3 + 106);
    EXPECT_EQ(lines[3], "1568   StartTimer0       Перезапустить таймер 0");
    EXPECT_EQ(lines.back(), "1967   ResetFilters      Сбросить фильтры всех аналоговых входов");
}

}  // namespace
}  // namespace z51::rules
