// Opening a collection of 1,000 levels of 20 x 20 squares: reading it alone, and reading it and
// showing its list until the list has painted; the memory the levels take against the file.
#include "bench/collections/RoomLevels.h"
#include "formats/CollectionFile.h"
#include "formats/XmlCollection.h"
#include "shell/textlevel/CollectionListDialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kLevels = 1000;

std::string level(int k) { return roomLevel(k); }

// The same level in the XML form: its title as the Id, one L element per row.
std::string xmlLevel(int k) {
    std::string plain = level(k);
    std::string text = "    <Level Id=\"Room " + std::to_string(k + 1) + "\" Width=\"20\" Height=\"20\">\n";
    std::size_t at = plain.find('\n') + 1;  // past the title
    while (at < plain.size() && plain[at] != '\n') {
        const std::size_t end = plain.find('\n', at);
        text += "      <L>" + plain.substr(at, end - at) + "</L>\n";
        at = end + 1;
    }
    return text + "    </Level>\n";
}

struct CollectionFileOnDisk {
    CollectionFileOnDisk(const char* name, bool xml) : path(std::filesystem::temp_directory_path() / name) {
        std::ofstream out(path, std::ios::binary);
        if (xml) {
            out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE LevelFile SYSTEM \"LevelFile.dtd\">\n"
                   "<LevelFile>\n  <Title>Bench</Title>\n  <Description>1000 rooms</Description>\n"
                   "  <LevelCollection>\n";
        }
        for (int k = 0; k < kLevels; ++k) out << (xml ? xmlLevel(k) : level(k));
        if (xml) out << "  </LevelCollection>\n</LevelFile>\n";
    }
    ~CollectionFileOnDisk() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

const CollectionFileOnDisk& file() {
    static const CollectionFileOnDisk onDisk("scrubbix-bench-1000.xsb", false);
    return onDisk;
}

const CollectionFileOnDisk& xmlFile() {
    static const CollectionFileOnDisk onDisk("scrubbix-bench-1000.slc", true);
    return onDisk;
}

// What the levels hold in memory, their vectors' and strings' room included.
std::size_t levelBytes(const LevelCollection& c) {
    std::size_t bytes = c.levels.capacity() * sizeof(CollectionLevel);
    for (const CollectionLevel& l : c.levels) bytes += l.squares.capacity() + (l.title.capacity() > 15 ? l.title.capacity() : 0);
    return bytes;
}

void BM_ReadCollection(benchmark::State& state) {
    const std::string path = file().path.string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const CollectionRead read = readCollectionFile(path);
        if (!read.collection || read.collection->levels.size() != kLevels) state.SkipWithError(read.reason.c_str());
        else bytes = levelBytes(*read.collection);
        benchmark::DoNotOptimize(read);
    }
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(file().path));
    state.counters["file_KB"] = fileBytes / 1024;
    state.counters["levels_KB"] = static_cast<double>(bytes) / 1024;
    state.counters["levels_per_file_byte"] = static_cast<double>(bytes) / fileBytes;
}
BENCHMARK(BM_ReadCollection)->Unit(benchmark::kMillisecond);

// The same levels in the XML form: within one and a half times the plain text.
void BM_ReadXmlCollection(benchmark::State& state) {
    const std::string path = xmlFile().path.string();
    for (auto _ : state) {
        const CollectionRead read = readCollectionFile(path);
        if (!read.collection || read.collection->levels.size() != kLevels) state.SkipWithError(read.reason.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(xmlFile().path)) / 1024;
}
BENCHMARK(BM_ReadXmlCollection)->Unit(benchmark::kMillisecond);

// Files made to be slow: 1,000 levels whose stored solutions claim a million moves each and fail
// (57 KB); one comment of 8 MB; 4 MB of unclosed elements. What each read takes.
void BM_ReadAttack(benchmark::State& state) {
    std::string text;
    if (state.range(0) == 0) {
        for (int i = 0; i < 1000; ++i) text += "#######\n#@ $ .#\n#######\nSolution:\n500000(rl)\n\n";
    } else if (state.range(0) == 1) {
        text = "<r><!--" + std::string(8 << 20, 'x') + "--><LevelCollection><Level><L>#####</L><L>#@$.#</L><L>#####</L></Level></LevelCollection></r>";
    } else {
        text = "<r><LevelCollection>";
        while (text.size() < (4u << 20)) text += "<a>";
    }
    for (auto _ : state) {
        const CollectionRead read = state.range(0) == 0 ? parseCollection(text) : parseXmlCollection(text);
        benchmark::DoNotOptimize(read.reason.size());
    }
}
BENCHMARK(BM_ReadAttack)->Arg(0)->Arg(1)->Arg(2)->ArgName("failing_solutions_comment_nesting")->Unit(benchmark::kMillisecond)->Iterations(1);


// Counts the paints of the list's rows.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// From the call to the first paint of the list's rows, the dialog then closed unseen in the time.
void BM_OpenCollectionAndShowItsList(benchmark::State& state) {
    const std::string path = (state.range(0) != 0 ? xmlFile() : file()).path.string();
    QWidget owner;
    owner.show();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PaintWatch watch;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* list = dialog->findChild<QTreeView*>("levelList");
            if (list && !list->viewport()->property("watched").isValid()) {
                list->viewport()->setProperty("watched", true);
                list->viewport()->installEventFilter(&watch);
            }
            if (!watch.painted) return;
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
            poll.stop();
            dialog->reject();
        });
        poll.start(0);
        const CollectionRead read = readCollectionFile(path);
        if (!read.collection) {
            state.SkipWithError(read.reason.c_str());
            break;
        }
        runCollectionListDialog(&owner, *read.collection, "bench.xsb");
    }
}
// Argument 0 the plain file, 1 the XML one.
BENCHMARK(BM_OpenCollectionAndShowItsList)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The offscreen platform's remark on every dialog would bury the results.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
