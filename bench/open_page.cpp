#include "common/model/elements/property_list.h"
#include "common/storage/session.h"
#include "common/visuals/control_manager.h"
#include "platform/safe_file.h"
#include "tests/support/folders.h"
#include "tests/support/sample/sample_project.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

// The sample project, whose page has grown to so many named elements of all types.
struct LargePage {
    explicit LargePage(std::int64_t count)
    {
        BuildSampleProject(session, folder.Path());
        const auto& elements = GetControlManager().Elements();
        for (std::size_t i = 0; std::ssize(elements) < count; ++i) {
            const PropertyList list = SaveProperties(RecordOf(*elements[i]));
            ElementInfo& copy = session.Place(list.type).GetInfo();
            LoadProperties(copy, list);
            copy.SetName(u"E%1"_s.arg(i));
        }
        saved = session.SavePage();
    }

    ScratchFolder folder;
    PlainSession session;
    bool saved = false;
};

// Closes the page, reads its file, and makes and validates every element.
void OpenLargePage(benchmark::State& state)
{
    LargePage page(state.range());
    for ([[maybe_unused]] auto run : state) {
        ClosePage(page.session.Project());
        if (!page.saved || !page.session.OpenPage(u"首页"_s))
            state.SkipWithError("the page does not open");
    }
}

// The reference: Qt's reader going through the same file and keeping nothing.
void OnlyScanItsXml(benchmark::State& state)
{
    const LargePage page(state.range());
    for ([[maybe_unused]] auto run : state) {
        QXmlStreamReader reader(ReadWholeFile(page.folder.Path(u"首页"_s)).value());
        while (!reader.atEnd())
            reader.readNext();
    }
}

BENCHMARK(OpenLargePage)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(OnlyScanItsXml)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaro
