#include "common/storage/ladder_xml.h"
#include "platform/safe_file.h"
#include "runner/app/ladder/run_script.h"
#include "runner/comm/communication.h"
#include "tests/editor/ladder/script_window.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QTimer>

#include <random>

namespace tessaro::editor {
namespace {

void SaveAndReadBack(const LdPage& script, LdPage& copy)
{
    const ScratchFolder folder;
    QString text = u"<Page>"_s;
    WriteLadderPages(script, text);
    ASSERT_TRUE(SaveUtf16File(folder.Path(u"page"_s), text + u"</Page>"_s));

    const std::optional<XmlElement> page = LoadXmlFile(folder.Path(u"page"_s), u"Page");
    ASSERT_TRUE(page);
    for (const XmlElement& child : page->children)
        ReadLadderPages(child, copy);
    copy.checker = script.checker;
    ValidateLdPage(copy);
}

// @D0.0 starts the motor @D1.0 and @D0.1 stops it; @D2 counts the starts.
void DrawMotorControl(const ScriptWindow& window)
{
    window.Place(u"A节点", At(0, 0), u"@d0.0");
    window.Place(u"A节点", At(1, 0), u"@D1.0");
    window.Press(Qt::Key_Right);
    window.Press(Qt::Key_Up, Qt::ControlModifier);
    for (int column = 1; column < 6; ++column)
        window.Press(Qt::Key_Right, Qt::ControlModifier);
    window.Place(u"B节点", At(0, 2), u"@D0.1");
    window.Place(u"线圈", At(0, 6), u"@D1.0");

    window.Place(u"A节点", At(3, 0), u"@D1.0");
    window.PickTool(u"上升沿");
    window.Click(At(2, 1));
    window.PickTool(u"指令");
    DriveDialog([&] { window.Click(At(2, 2)); },
                [](DialogDriver& dialog) {
                    for (int entry = 0; entry <= 14; ++entry)
                        dialog.Press(Qt::Key_Down);
                    dialog.Press(Qt::Key_Return);
                    TypeOn(dialog, u" @D2 1 @D2");
                    dialog.Press(Qt::Key_Return);
                });
}

TEST(DrawingSession, ASelfHoldingCircuitRunsAsDrawn)
{
    const ScriptWindow window;
    DrawMotorControl(window);
    LdPage saved;
    SaveAndReadBack(window.document, saved);
    ASSERT_TRUE(ValidateLdPage(saved));

    using namespace runner;
    Communication communication;
    LdRunScript script = CompilePageLadder(saved, communication, MonitorScope::Page);
    const auto bit = [](int word, std::int16_t number) {
        return PlcAddress{.area = u"D"_s, .address = word, .bit = number};
    };
    const auto motor = communication.CreateVariable(bit(1, 0), BitAccess::Yes, MonitorScope::Page);
    const auto starts = communication.CreateVariable({.area = u"D"_s, .address = 2}, BitAccess::No,
                                                     MonitorScope::Page);

    enum Buttons { None, Start, Stop, Both };
    const std::tuple<Buttons, bool, int> scans[] = {
        {None, false, 0}, {Start, true, 1}, {None, true, 1},  {None, true, 1}, {Stop, false, 1},
        {None, false, 1}, {Both, false, 1}, {Start, true, 2}, {None, true, 2},
    };
    for (int scan = 0; const auto& [buttons, running, count] : scans) {
        SCOPED_TRACE(scan++);
        communication.WriteVariable(bit(0, 0), DataValue::Bit(buttons & Start));
        communication.WriteVariable(bit(0, 1), DataValue::Bit(buttons & Stop));
        script.RunLadderScan();
        EXPECT_EQ(motor->ReadBit(), running);
        EXPECT_EQ(starts->Read16(), count);
    }
}

class RandomUser {
public:
    RandomUser(const ScriptWindow& window, unsigned seed)
        : m_window(window)
        , m_random(seed)
    {
        QObject::connect(&m_dialogWatch, &QTimer::timeout, [this] { AnswerDialog(); });
    }

    void Act()
    {
        const Point point{Below(1000), Below(300)};
        m_dialogWatch.start(0);
        const int choice = Below(100);
        if (choice < 35) {
            m_window.Click(point);
        } else if (choice < 40) {
            m_window.DoubleClick(point);
        } else if (choice < 55) {
            m_window.PickTool(OneOf(
                {u"横线", u"竖线", u"A节点", u"B节点", u"上升沿", u"下降沿", u"线圈", u"指令"}));
        } else if (choice < 90) {
            m_window.Press(OneOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}),
                           OneOf({Qt::NoModifier, Qt::ControlModifier}));
        } else if (choice < 97) {
            m_window.Press(OneOf({Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Insert}));
        } else {
            m_window.MenuEntry(OneOf({u"删除元件", u"删除当前行", u"插入空白行"})).trigger();
        }
        m_dialogWatch.stop();
        QApplication::processEvents();
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    template <typename Choice>
    Choice OneOf(std::initializer_list<Choice> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    void AnswerDialog()
    {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!open)
            return;
        m_dialogWatch.stop();
        const DialogDriver dialog(*open);
        for (int turns = Below(4); turns > 0 && open->isVisible(); --turns) {
            TypeOn(dialog,
                   OneOf({u"@d1.0", u"@D2<=0x1f", u"set", u" ", u"Move 1 @D3", u"Hide 标题",
                          u"SetText 标题 <a & b>", u"SetBkColor 标题 "}));
            dialog.Press(OneOf({Qt::Key_Down, Qt::Key_Left, Qt::Key_Home, Qt::Key_Backspace}));
            if (Below(3) == 0)
                dialog.Press(OneOf({Qt::Key_Return, Qt::Key_Escape}));
        }
        if (open->isVisible())
            dialog.Ok();
        m_dialogWatch.start(0);
    }

    const ScriptWindow& m_window;
    std::mt19937 m_random;
    QTimer m_dialogWatch;
};

using RandomSession = PageWithElements;

TEST_F(RandomSession, LeavesAScriptThatReadsBackAsItWasSaved)
{
    const MessageLog refusals;
    AddElement(ElementTypeCode::Label, u"标题"_s);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const ScriptWindow window({{" a|B - - [", " b"}, {" ^ - 0"}, {" c 1"}});
        RandomUser user(window, seed);
        for (int turn = 0; turn < 300; ++turn)
            user.Act();

        LdPage saved;
        SaveAndReadBack(window.document, saved);
        saved.steps.resize(window.document.steps.size()); // the empty steps at the end
        for (std::size_t step = 0; step < saved.steps.size(); ++step) {
            EXPECT_EQ(Contents(saved.steps[step]), Contents(window.document.steps[step]));
            EXPECT_EQ(saved.steps[step].valid, window.document.steps[step].valid);
        }
    }
}

} // namespace
} // namespace tessaro::editor
