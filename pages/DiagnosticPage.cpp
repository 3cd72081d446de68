/*
 * Shows the tracker's diagnostic block as a text dump above a DiagnosticChart, read on request or
 * on every tick of a 500 ms timer. Each read is an app::Operation. The work lambda fills a shared
 * block, and the done lambda copies it to block_, feeds the chart and calls ShowSettings to redraw
 * the dump. refreshing_ guards against a second pending read. A failed read unchecks "Авто" before
 * reporting. Service builds add a calibration operation, and the chart's samples can be cleared or
 * written to a CSV file.
 */
#include "pages/DiagnosticPage.h"

#include "device/MessageDump.h"
#include "pages/Calibration.h"
#include "pages/DiagnosticChart.h"
#include "platform/QtPath.h"
#include "settings/TextFile.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace z51::pages {

using namespace z51::tools;

namespace m = ortex::tlm::messages;

namespace {

// tr runs at each call, so the caption follows whatever translation is installed at that moment.
QString DiagnosticErrorCaption() { return DiagnosticPage::tr("Ошибка"); }

// The time stamp is taken from the local clock when the block is handled, not from the tracker.
// Entry i takes view.ai[kChannels[i]]; for example, out[5] holds channel 13.
DiagnosticSample SampleOf(const m::DiagnosticBlock& block) {
    const m::DiagnosticView view = m::DiagnosticView::Read(block);
    DiagnosticSample sample;
    sample.msecsUtc = QDateTime::currentMSecsSinceEpoch();
    for (std::size_t i = 0; i < DiagnosticChart::kChannels.size(); ++i) {
        sample.out[i] = view.ai[static_cast<std::size_t>(DiagnosticChart::kChannels[i])].out;
    }
    sample.satellites = view.satellites;
    return sample;
}

}  // namespace

DiagnosticPage::DiagnosticPage(QWidget* parent, app::PageContext context) : ToolPage(parent, context) {
    setObjectName(QStringLiteral("DiagnosticPage"));
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical);
    stateView = new QPlainTextEdit;
    stateView->setObjectName(QStringLiteral("stateView"));
    // A read-only text view has no label, so the accessible name tells assistive tools what it
    // holds.
    stateView->setAccessibleName(tr("Состояние трекера"));
    stateView->setReadOnly(true);
    stateView->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(13);
    stateView->setFont(fixed);
    chart = new DiagnosticChart;
    splitter->addWidget(stateView);
    splitter->addWidget(chart);
    // The dump keeps the larger share (it runs down to the modem section);
    // the chart sits below it, and the user moves the split as he likes.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({400, 200});
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    refreshButton = new QPushButton(tr("Обновить"));
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    autoBox = new QCheckBox(tr("Авто"));
    autoBox->setObjectName(QStringLiteral("autoBox"));
    calibrateButton = new QPushButton(tr("Калибровка"));
    calibrateButton->setObjectName(QStringLiteral("calibrateButton"));
    clearChartButton = new QPushButton(tr("Очистить"));
    clearChartButton->setObjectName(QStringLiteral("clearChartButton"));
    clearChartButton->setToolTip(tr("Очистить график"));
    saveSamplesButton = new QPushButton(tr("Сохранить CSV"));
    saveSamplesButton->setObjectName(QStringLiteral("saveSamplesButton"));
    saveSamplesButton->setToolTip(tr("Сохранить точки графика в файл CSV"));
    buttons->addWidget(refreshButton);
    buttons->addWidget(autoBox);
    buttons->addWidget(calibrateButton);
    buttons->addStretch();
    buttons->addWidget(clearChartButton);
    buttons->addWidget(saveSamplesButton);
    layout->addLayout(buttons);
#ifndef Z51_SERVICE_BUILD
    // Outside service builds, the calibration button is neither shown nor usable.
    calibrateButton->setEnabled(false);
    calibrateButton->setVisible(false);
#endif

    autoTimer = new QTimer(this);
    // 500 ms matches the two samples a second that the chart's sample limit is sized for.
    autoTimer->setInterval(500);
    connect(autoTimer, &QTimer::timeout, this, &DiagnosticPage::AutoTick);
    connect(refreshButton, &QPushButton::clicked, this, &DiagnosticPage::onRefreshClicked);
    connect(calibrateButton, &QPushButton::clicked, this, &DiagnosticPage::onCalibrateClicked);
    // Toggled, not clicked: a screen reader toggles a box without a click.
    connect(autoBox, &QCheckBox::toggled, this, &DiagnosticPage::onAutoClicked);
    connect(clearChartButton, &QPushButton::clicked, this, &DiagnosticPage::onClearChartClicked);
    connect(saveSamplesButton, &QPushButton::clicked, this, &DiagnosticPage::onSaveSamplesClicked);
}

void DiagnosticPage::ShowSettings() {
    // Before the first successful read, the view is left untouched.
    if (!hasData_) return;
    const m::DiagnosticMessage message(block_);
    stateView->setPlainText(app::FromUtf8(m::DumpMessage(message)));
}

void DiagnosticPage::onAutoClicked() {
    if (autoBox->isChecked()) {
        autoTimer->start();
    } else {
        autoTimer->stop();
    }
}

void DiagnosticPage::StopAuto() {
    // setChecked(false) emits toggled when the box was checked, so onAutoClicked already stops the
    // timer. The explicit stop also covers a box that was unchecked while the timer ran.
    autoBox->setChecked(false);
    autoTimer->stop();
}

void DiagnosticPage::AutoTick() {
    // A tick while the last refresh (or any other exchange) is still on its
    // way is skipped: refreshes never overlap and never pile up in the queue.
    if (refreshing_ || !Device() || Device()->Busy()) return;
    onRefreshClicked();
}

void DiagnosticPage::onRefreshClicked() {
    // A click while the tracker is busy waits its turn; one already waiting is enough.
    if (refreshing_ || !Device()) return;
    // The shared pointer lets the work lambda, run on the device thread, and the done lambda use
    // the same buffer. The buffer lives until both lambdas are gone.
    auto block = std::make_shared<m::DiagnosticBlock>();
    app::Operation op;
    op.status = tr("Диагностика...");
    op.work = [block](device::Z51_Device& d, app::OperationControl&) { return d.ReadDiagnostic(*block); };
    op.done = [this, block](device::Result result, const QString& failure) {
        // Cleared before the early returns, so a stopped or failed read never blocks later
        // refreshes.
        refreshing_ = false;
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) {
            // Off first, so a lost tracker raises one message, not one every half second.
            StopAuto();
            Dialogs_().Message(DiagnosticErrorCaption(), failure);
            return;
        }
        // Only a successful read replaces block_ and adds a chart point; after a failure, the last
        // dump stays shown.
        block_ = *block;
        hasData_ = true;
        ++refreshes_;
        chart->AddSample(SampleOf(block_));
        ShowSettings();
    };
    // From here until done runs, ticks and clicks see the read pending and return at once.
    refreshing_ = true;
    StartOwn(std::move(op));
}

void DiagnosticPage::onCalibrateClicked() {
    // Switching "Авто" off first keeps timer reads away from the calibration. In builds without
    // calibration, the click only does this.
    StopAuto();
#ifdef Z51_SERVICE_BUILD
    if (!Device()) return;
    const auto millivolts = AskCalibration(Dialogs_(), RememberedCalibration());
    if (!millivolts) return;
    app::Operation op;
    op.status = tr("Калибровка...");
    // The entered millivolts are copied into the lambda, so the dialog's result is not needed once
    // the operation starts.
    op.work = [mv = *millivolts](device::Z51_Device& d, app::OperationControl&) {
        return d.StartCalibration(mv.analog, mv.battery);
    };
    op.done = [this](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return Dialogs_().Message(DiagnosticErrorCaption(), failure);
        // These lines stay until the next refresh, whose setPlainText replaces the whole view.
        stateView->appendPlainText(tr("Калибровка запущена."));
        stateView->appendPlainText(tr("Дождитесь звукового сигнала ..."));
    };
    StartOwn(std::move(op));
#endif
}

void DiagnosticPage::onClearChartClicked() { chart->Clear(); }

void DiagnosticPage::onSaveSamplesClicked() {
    // A cancelled save dialog returns no path, and nothing is written.
    const auto path = Dialogs_().SaveFile(QStringLiteral("CSV (UTF-8) | *.csv"), QStringLiteral("csv"));
    if (!path) return;
    // The CSV covers every sample kept since the last clear, not only the plotted ten minutes. A
    // failed write is shown with its error message.
    if (auto error = settings::WriteFileReplacing(ToPath(*path), chart->Csv())) {
        Dialogs_().Error(app::FromUtf8(error->Message()));
    }
}

}  // namespace z51::pages
