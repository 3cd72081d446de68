// Settings text: building it from a fully populated image and parsing it back.

#include "settings/SettingsText.h"
#include "settings/ValueList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace z51::settings;

// Every number variable off its default and every text as long as the
// settings text allows (lines of 49 characters).
SettingsImage FullImage() {
    // All values are reset to their defaults first, so each variable below moves one step from a
    // known start.
    SettingsImage image = ZeroImage();
    PC_OptionManager manager(image);
    AbstractValueList& values = manager.ValueList();
    values.ResetDefaults();
    for (int i = 0; i < values.Count(); ++i) {
        const OptionRecord& r = values.Record(i);
        if (r.type == OptionType::Number) {
            // A number one above its default, e.g. a default of 30 becomes "31".
            values.SetFromText(i, std::to_string(r.defValue + 1));
        } else {
            // A line holds the name, one more character and the value within 49. An 8-character
            // name leaves 40 x's.
            const std::size_t room = 49 - r.name.size() - 1;
            values.SetFromText(i, std::string(room, 'x'));
        }
    }
    return image;
}

void BM_BuildSettingsText(benchmark::State& state) {
    SettingsImage image = FullImage();
    PC_OptionManager manager(image);
    // Each build gives text of the same size, so the last size times the iterations is the total.
    std::size_t bytes = 0;
    for (auto _ : state) {
        SettingsText text = BuildSettingsText(manager.ValueList());
        bytes = text.text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildSettingsText);

void BM_ParseSettingsText(benchmark::State& state) {
    SettingsImage image = FullImage();
    PC_OptionManager manager(image);
    // The text is built once outside the loop. Each iteration parses that same text into a
    // separate image.
    const std::string text = BuildSettingsText(manager.ValueList()).text;
    SettingsImage target = ZeroImage();
    PC_OptionManager reader(target);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSettingsText(reader.ValueList(), text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSettingsText);

}  // namespace
