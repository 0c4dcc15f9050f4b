#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/ui/interface_language.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <QApplication>

#include <optional>

namespace tessaro {
namespace {

// Gives every test an empty program folder, but for the pictures.
class FreshProgramFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        m_folder.emplace();
        LinkProgramPictures(m_folder->Path());
        SetProgramDir(m_folder->Path());
    }

    void OnTestEnd(const testing::TestInfo&) override { m_folder.reset(); }

    std::optional<ScratchFolder> m_folder;
};

bool FailOnMessage(const Message& message)
{
    ADD_FAILURE() << "Unexpected message box: " << message.text.toStdString();
    return false;
}

} // namespace
} // namespace tessaro

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    tessaro::InstallChineseInterface();
    tessaro::SetMessageHandler(tessaro::FailOnMessage);
    testing::UnitTest::GetInstance()->listeners().Append(new tessaro::FreshProgramFolder);
    return RUN_ALL_TESTS();
}
