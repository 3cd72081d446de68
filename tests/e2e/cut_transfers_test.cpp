// z51ctl's firmware update cut at a fragment, by a line that drops or a
// fragment the tracker never acknowledges: the update ends with its failure
// status and says the old firmware stays, and an immediate second update
// succeeds. Every fragment of both cuts is tried on a driven clock by the
// simulated tracker's tests; here the whole program meets each cut once,
// over a real pseudo-terminal, at a random fragment.

#include "settings/temp_dir.h"
#include "support/ctl_process.h"
#include "support/sim_process.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace z51::testing {
namespace {

TEST(CutTransfers, Z51ctlUpdatesAgainAfterACut) {
    std::mt19937 random(20);
    for (const bool hangUp : {true, false}) {
        const int fragment = std::uniform_int_distribution<int>(1, 129)(random);
        SCOPED_TRACE(std::string(hangUp ? "line dropped" : "fragment unanswered") + " at fragment " +
                     std::to_string(fragment));
        SimProcess sim({hangUp ? "--hangup-fragment" : "--drop-fragment", QString::number(fragment)});
        ASSERT_TRUE(sim.ready());
        const QStringList port{"--port", QString::fromStdString(sim.link()), "--quiet"};
        const CtlRun cut = Ctl(port + QStringList{"firmware", "update", "--yes"});
        EXPECT_NE(cut.status, 0);
        EXPECT_NE(cut.err.find("Обновление отменено."), std::string::npos) << cut.err;
        EXPECT_NE(cut.err.find("в трекере осталась прежняя прошивка"), std::string::npos);
        // A dropped line comes back after a moment, as a replugged tracker
        // does; a fragment left unanswered leaves the line as it was.
        if (hangUp) {
            ASSERT_TRUE(sim.WaitForLineOffered());
        }
        const CtlRun again = Ctl(port + QStringList{"firmware", "update", "--yes"});
        EXPECT_EQ(again.status, 0) << again.err;
        const CtlRun version = Ctl(port + QStringList{"version"});
        EXPECT_NE(version.out.find("000.009"), std::string::npos) << version.out;
    }
}

}  // namespace
}  // namespace z51::testing
