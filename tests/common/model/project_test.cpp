#include "common/model/project.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

struct Page : IPage {
    using IPage::IPage;
    void SetScript(LdPage&) override {}
};

struct Project : CProject {
    using CProject::CProject;
    void SetBackgroundScript(LdPage&) override {}
};

TEST(Project, NewPagesTakeTheFirstFreeName)
{
    Project project("/p/a.tpx");
    for (int i = 0; i < 3; ++i)
        project.AddPageName(project.NewPageName());
    project.AddPageName("首页");
    EXPECT_EQ(project.GetPageNames(), (QStringList{"首页", "页面_1", "页面_2"}));
    project.RemovePageName("页面_1");
    EXPECT_EQ(project.NewPageName(), "页面_1");
}

TEST(Project, TheStartPageFollowsRenamingAndRemoval)
{
    Project project("/p/a.tpx");
    project.AddPageName("A");
    project.AddPageName("B");
    project.currentPage = std::make_unique<Page>("A");

    EXPECT_TRUE(project.RenamePage(project.currentPage->GetName(), "C"));
    EXPECT_EQ(project.GetPageNames(), (QStringList{"C", "B"}));
    EXPECT_EQ(project.currentPage->GetName(), "C");
    EXPECT_EQ(project.startPage, "C");

    project.RemovePageName("C");
    EXPECT_EQ(project.startPage, "B");
    project.RemovePageName("B");
    EXPECT_EQ(project.startPage, "");
}

TEST(Project, ARenameRefusesTakenNamesAndPaths)
{
    Project project("/p/plant");
    project.AddPageName("A");
    project.AddPageName("B");
    for (const QString name :
         {"", "B", ".", "..", "../x", "a\\b", "a\nb", "pictures", "plant", "other.tpx", "x.TPX"})
        EXPECT_FALSE(project.RenamePage("A", name)) << qPrintable(name);
    EXPECT_FALSE(project.RenamePage("absent", "C"));
    EXPECT_TRUE(project.RenamePage("A", "A"));
    EXPECT_TRUE(project.RenamePage("A", "1.2 号线"));
}

} // namespace
} // namespace tessaro
