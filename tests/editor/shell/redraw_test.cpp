#include "common/model/elements/element.h"
#include "common/model/elements/element_info.h"
#include "common/visuals/kinds/bars.h"
#include "common/visuals/kinds/button.h"
#include "common/visuals/kinds/gauge.h"
#include "common/visuals/kinds/plain.h"
#include "tests/editor/shell/editor_fixture.h"

#include <random>

namespace tessaro::editor {
namespace {

using enum ElementTypeCode;
constexpr ElementTypeCode kTypes[] = {Label,
                                      Panel,
                                      EditNumeric,
                                      EditString,
                                      ButtonMaintain,
                                      ButtonSetValue,
                                      Picture,
                                      MultiPicture,
                                      Alarm,
                                      ButtonGotoPage,
                                      AlarmList,
                                      AlarmHistory,
                                      ButtonMPicture,
                                      ButtonNormallyOpen,
                                      ButtonNormallyClosed,
                                      InstrBoard,
                                      ProgBar,
                                      SlideBar,
                                      Scale};

/// Pages of every type of element, thin and tiny ones among them, edited at random.
class PageRedraw : public EditorTest {
protected:
    PageRedraw() { NewProject(); }

    int Random(int from, int to) { return std::uniform_int_distribution(from, to)(m_random); }
    bool Chance(int percent) { return Random(1, 100) <= percent; }

    Rect RandomRect()
    {
        const auto side = [&] { return Chance(40) ? Random(1, 8) : Random(9, 250); };
        return Rect::At({Random(-20, 620), Random(-20, 460)}, {side(), side()});
    }

    PUI_ControlEditor& AnyElement()
    {
        const Elements all = AllElements();
        return *all.at(Random(0, static_cast<int>(all.size()) - 1));
    }

    /// What a property dialog could change about the element's looks.
    void Restyle(PUI_ControlEditor& element)
    {
        element.GetInfo().SetName(Chance(50) ? QString() : u"甲%1"_s.arg(Random(0, 99)));
        PControl& visual = RecordOf(element).GetVisual();
        const QString text = Chance(50) ? u"-100"_s : QString(30, u'W');
        if (auto* label = dynamic_cast<P_Label*>(&visual))
            label->info.text.text = text;
        else if (auto* button = dynamic_cast<P_Button*>(&visual))
            button->info.text.text = text;
        else if (auto* gauge = dynamic_cast<P_InstrBoard*>(&visual))
            gauge->info.caption = text;
        else if (auto* bar = dynamic_cast<P_ProgBar*>(&visual))
            bar->info.value = static_cast<std::int16_t>(Random(-10, 110));
    }

    void EditAtRandom()
    {
        Workbench& bench = Page().Bench();
        PUI_ControlEditor& element = AnyElement();
        switch (Random(0, 6)) {
        case 0:
            bench.Select(Chance(30) ? Elements{} : Elements{&element, &AnyElement()});
            break;
        case 1:
            bench.Change(bench.Selection(),
                         [](PUI_ControlEditor& each) { each.locked = !each.locked; });
            break;
        case 2:
            bench.Change({&element}, [&](PUI_ControlEditor& each) {
                each.Offset(Random(-8, 8), Random(-8, 8));
            });
            break;
        case 3:
            bench.Change({&element}, [&](PUI_ControlEditor& each) {
                each.SetRawRect(Rect::At(each.GetRawRect().TopLeft(), RandomRect().GetSize()));
            });
            break;
        case 4:
            bench.Change({&element}, [&](PUI_ControlEditor& each) { Restyle(each); });
            break;
        case 5:
            bench.BringToTop(element);
            break;
        default:
            bench.SendToBottom(element);
        }
    }

private:
    std::mt19937 m_random;
};

TEST_F(PageRedraw, EveryEditLeavesThePixelsOfAWholeRedraw)
{
    for (int page = 0; page < 3; ++page) {
        OwnedElements elements;
        for (int copy = 0; copy < 2; ++copy) {
            for (const ElementTypeCode type : kTypes) {
                elements.push_back(CreateElementEditor(type));
                elements.back()->SetRawRect(RandomRect());
            }
        }
        Page().Bench().TakeElementsOffPage(AllElements());
        Page().Bench().AddAndSelectElements(std::move(elements));
        Pixels();
        for (int step = 0; step < 60; ++step) {
            EditAtRandom();
            ASSERT_TRUE(ShowsNoStalePixels()) << "page " << page << ", step " << step;
        }
    }
}

} // namespace
} // namespace tessaro::editor
