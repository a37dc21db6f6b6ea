// Opening the help index of a very large help library: parsing it, making the index's text and
// showing it in the help window.
#include "shell/help/HelpLibrary.h"
#include "shell/help/HelpPanelHtml.h"
#include "shell/help/HelpWindow.h"

#include <QApplication>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kIndexPanel = 1;

// A library of `panels` panels with titles in no particular order, one line of text each.
std::string largeLibrary(int panels) {
    std::string text = "@panel 1 Index\n@role index\nEvery panel:\n";
    for (int n = 2; n <= panels; ++n) {
        text += "@panel " + std::to_string(n) + " Topic " + std::to_string((n * 7919) % panels) + "\n";
        text += "The text of this panel, with a link back to the [[1|index]].\n";
    }
    return text;
}

void BM_ParseLibrary(benchmark::State& state) {
    const std::string text = largeLibrary(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(parseHelpLibrary(text));
}
BENCHMARK(BM_ParseLibrary)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_IndexEntries(benchmark::State& state) {
    const HelpLibrary library = *parseHelpLibrary(largeLibrary(static_cast<int>(state.range(0)))).library;
    for (auto _ : state) benchmark::DoNotOptimize(helpIndexEntries(library));
}
BENCHMARK(BM_IndexEntries)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

// What the player waits for: the help window showing the index, laid out and painted.
void BM_OpenIndexInHelpWindow(benchmark::State& state) {
    const HelpLibrary library = *parseHelpLibrary(largeLibrary(static_cast<int>(state.range(0)))).library;
    for (auto _ : state) {
        HelpWindow window(library, "Scrubbix Help");
        window.showPanel(kIndexPanel);
        window.browser()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenIndexInHelpWindow)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(3);

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so each time the window asks to be raised; the results stay readable.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
