/*
 * Shows the tracker's diagnostic block as a text dump above a DiagnosticChart, refreshed by a
 * button or by a 500 ms timer. A refresh is an app::Operation. Its work lambda reads a block into
 * a shared buffer, and its done lambda copies the block to block_, adds a chart sample and redraws
 * the dump. refreshing_ is set when the operation is handed over and cleared first thing in done,
 * so at most one refresh of this frame is pending. A failed refresh turns the timer off. Service
 * builds can also start a calibration, and the chart can be cleared or saved as CSV.
 */
#include "pages/DiagnosticFrame.h"

#include "device/MessageDump.h"
#include "pages/Calibration.h"
#include "pages/DiagnosticChart.h"
#include "platform/QtPath.h"
#include "settings/TextFile.h"
#include "ui/TextCodec.h"

#include <QCheckBox>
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

namespace z51::tools {

namespace m = ortex::tlm::messages;

namespace {

const QString kError = QStringLiteral("Ошибка");

// The time stamp is the local clock when the block is handled, not a time read from the tracker.
// Entry i of the sample takes view.ai[kChannels[i]], so sample.out[4] holds channel 12.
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

TDiagnosticFrame::TDiagnosticFrame(QWidget* parent, app::PageContext context) : TToolPage(parent, context) {
    setObjectName(QStringLiteral("TDiagnosticFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(13);
    Memo1->setFont(fixed);
    Chart = new DiagnosticChart;
    splitter->addWidget(Memo1);
    splitter->addWidget(Chart);
    // The dump keeps the larger share (it runs down to the modem section);
    // the chart sits below it, and the user moves the split as he likes.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({400, 200});
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Обновить"));
    Button1->setObjectName(QStringLiteral("Button1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Авто"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button2 = new QPushButton(QStringLiteral("Калибровка"));
    Button2->setObjectName(QStringLiteral("Button2"));
    ClearChartButton = new QPushButton(QStringLiteral("Очистить"));
    ClearChartButton->setObjectName(QStringLiteral("ClearChartButton"));
    ClearChartButton->setToolTip(QStringLiteral("Очистить график"));
    SaveSamplesButton = new QPushButton(QStringLiteral("Сохранить CSV"));
    SaveSamplesButton->setObjectName(QStringLiteral("SaveSamplesButton"));
    SaveSamplesButton->setToolTip(QStringLiteral("Сохранить точки графика в файл CSV"));
    buttons->addWidget(Button1);
    buttons->addWidget(CheckBox1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(ClearChartButton);
    buttons->addWidget(SaveSamplesButton);
    layout->addLayout(buttons);
#ifndef Z51_SERVICE_BUILD
    // Outside service builds, the calibration button is neither shown nor usable.
    Button2->setEnabled(false);
    Button2->setVisible(false);
#endif

    Timer1 = new QTimer(this);
    // 500 ms gives the two samples a second that the chart's sample limit is sized for.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TDiagnosticFrame::AutoTick);
    connect(Button1, &QPushButton::clicked, this, &TDiagnosticFrame::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDiagnosticFrame::Button2Click);
    // clicked fires only on user clicks, so StopAuto's setChecked(false) does not come back here.
    // That is why StopAuto stops the timer itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &TDiagnosticFrame::CheckBox1Click);
    connect(ClearChartButton, &QPushButton::clicked, this, &TDiagnosticFrame::ClearChartClick);
    connect(SaveSamplesButton, &QPushButton::clicked, this, &TDiagnosticFrame::SaveSamplesClick);
}

void TDiagnosticFrame::Update() {
    // Before the first successful read, block_ holds nothing worth showing, so the view keeps its
    // text.
    if (!hasData_) return;
    const m::DiagnosticMessage message(block_);
    Memo1->setPlainText(app::FromUtf8(m::DumpMessage(message)));
}

void TDiagnosticFrame::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void TDiagnosticFrame::StopAuto() {
    CheckBox1->setChecked(false);
    Timer1->stop();
}

void TDiagnosticFrame::AutoTick() {
    // A tick while the last refresh (or any other exchange) is still on its
    // way is skipped: refreshes never overlap and never pile up in the queue.
    if (refreshing_ || !Device() || Device()->Busy()) return;
    Button1Click();
}

void TDiagnosticFrame::Button1Click() {
    // A click while the tracker is busy waits its turn; one already waiting is enough.
    if (refreshing_ || !Device()) return;
    // The block sits behind a shared pointer so that the work lambda and the done lambda reach the
    // same buffer. It stays alive as long as either lambda does.
    auto block = std::make_shared<m::DiagnosticBlock>();
    app::Operation op;
    op.status = QStringLiteral("Диагностика...");
    op.work = [block](device::Z51_Device& d, app::OperationControl&) { return d.ReadDiagnostic(*block); };
    op.done = [this, block](device::Result result, const QString& failure) {
        // Cleared before any early return, so a stopped or failed refresh does not block the next
        // one.
        refreshing_ = false;
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) {
            // Off first, so a lost tracker raises one message, not one every half second.
            StopAuto();
            Dialogs_().Message(kError, failure);
            return;
        }
        // block_ and the chart change only on success; a failure leaves the last dump on screen.
        block_ = *block;
        hasData_ = true;
        ++refreshes_;
        Chart->AddSample(SampleOf(block_));
        Update();
    };
    // From here until done runs, every tick or click sees the refresh pending and is turned away.
    refreshing_ = true;
    StartOwn(std::move(op));
}

void TDiagnosticFrame::Button2Click() {
    // The automatic refresh is switched off before the calibration dialog opens. In builds without
    // calibration, the click does nothing else.
    StopAuto();
#ifdef Z51_SERVICE_BUILD
    if (!Device()) return;
    const auto millivolts = AskCalibration(Dialogs_(), RememberedCalibration());
    if (!millivolts) return;
    app::Operation op;
    op.status = QStringLiteral("Калибровка...");
    // The millivolt values are copied into the work lambda, so the operation does not depend on
    // the dialog's result afterwards.
    op.work = [mv = *millivolts](device::Z51_Device& d, app::OperationControl&) {
        return d.StartCalibration(mv.analog, mv.battery);
    };
    op.done = [this](device::Result result, const QString& failure) {
        if (result == device::Result::Stopped) return;
        if (device::Failed(result)) return Dialogs_().Message(kError, failure);
        // These lines are appended to the dump, and the next refresh replaces them through
        // setPlainText.
        Memo1->appendPlainText(QStringLiteral("Калибровка запущена."));
        Memo1->appendPlainText(QStringLiteral("Дождитесь звукового сигнала ..."));
    };
    StartOwn(std::move(op));
#endif
}

void TDiagnosticFrame::ClearChartClick() { Chart->Clear(); }

void TDiagnosticFrame::SaveSamplesClick() {
    // A cancelled dialog returns no path and nothing is written.
    const auto path = Dialogs_().SaveFile(QStringLiteral("CSV (UTF-8) | *.csv"), QStringLiteral("csv"));
    if (!path) return;
    // The CSV holds every sample kept since the last clear, not only the ten plotted minutes. A
    // failed write is reported with its error message.
    if (auto error = settings::WriteFileReplacing(ToPath(*path), Chart->Csv())) {
        Dialogs_().Error(app::FromUtf8(error->Message()));
    }
}

}  // namespace z51::tools
