#include "common/storage/project_file.h"

#include "common/base/numbers.h"
#include "common/base/split.h"
#include "common/base/xml_writer.h"
#include "common/model/alarm_settings.h"
#include "common/model/users.h"
#include "common/storage/channel_xml.h"
#include "common/storage/data_set_xml.h"
#include "common/storage/ladder_xml.h"
#include "platform/message_box.h"
#include "platform/safe_file.h"

namespace tessaro {
namespace {

constexpr std::uint32_t kFormatVersion = 3;

constexpr QStringView kRootTag = u"Project";
constexpr QStringView kVersion = u"ver";
constexpr QStringView kName = u"name";
constexpr QStringView kPageSection = u"section_page";
constexpr QStringView kStartPageTag = u"main_page";
constexpr QStringView kPageTag = u"Page";
constexpr QStringView kUserSection = u"section_user";
constexpr QStringView kUserTag = u"user";
constexpr QStringView kUserName = u"user_name";
constexpr QStringView kUserPassword = u"user_password";
constexpr QStringView kSuperUserTag = u"user_administor";
constexpr QStringView kChannelSection = u"section_channel";
constexpr QStringView kBackgroundSection = u"section_background_data";
constexpr QStringView kAlarmSection = u"section_alarm";
constexpr QStringView kAlarmSourceTag = u"alarm_source";
constexpr QStringView kAddressTag = u"address";
constexpr QStringView kAlarmMessageTag = u"alarm_message";
constexpr QStringView kHistoryCountTag = u"alarm_history_count";

void WritePages(QString& file, const CProject& project)
{
    file += FormatTextElement(kStartPageTag, project.startPage);
    for (const QString& page : project.GetPageNames())
        file += FormatEmptyElement(kPageTag, kName, page);
}

void WriteUsers(QString& file, const UserManager& manager)
{
    for (const UserInfo& user : manager.users) {
        const QString secret = QString::number(user.level) + u',' + user.password;
        file += FormatElementWithAttributes(
            kUserTag, {{kUserName, user.name}, {kUserPassword, ScramblePassword(secret)}});
        file += FormatEndTag(kUserTag);
    }
    file += FormatTextElement(kSuperUserTag, ScramblePassword(manager.superPassword));
}

void WriteAlarms(QString& file, const AlarmSettings& alarms)
{
    for (const AlarmSource& source : alarms.sources) {
        file += FormatStartTag(kAlarmSourceTag);
        file += FormatTextElement(kAddressTag, FormatAddress(source.address, WithBit::No));
        for (const QString& message : source.messages)
            file += FormatTextElement(kAlarmMessageTag, message);
        file += FormatEndTag(kAlarmSourceTag);
    }
    file += FormatUIntElement(kHistoryCountTag, alarms.historyCount);
}

template <typename Content>
void WriteSection(QString& file, QStringView tag, void (*write)(QString&, const Content&),
                  const Content& content)
{
    file += FormatStartTag(tag);
    write(file, content);
    file += FormatSectionEndTag(tag);
}

void WarnUnhandledProperty(const XmlElement& element)
{
    ShowWarning(u"无法处理的属性: %1"_s.arg(element.name), u"导入数据");
}

bool AcceptVersion(const XmlElement& root)
{
    // A negative version counts as a later one, as does one beyond any width.
    const auto version = LeadingNumber<std::int64_t>(root.Attribute(kVersion));
    return (version >= 0 && version <= kFormatVersion)
        || ShowMessage({.text = u"工程文件版本为更高的软件版本生成，请下载最新版本。\n"
                                u"如果继续操作，可能导致有某些特性丢失。\n是否继续打开？"_s,
                        .caption = u"提示"_s,
                        .icon = MessageIcon::Question,
                        .buttons = MessageButtons::YesNo,
                        .secondButtonIsDefault = true});
}

void ReadPages(const XmlElement& section, CProject& project)
{
    for (const XmlElement& child : section.children) {
        if (child.name == kStartPageTag)
            project.startPage = child.text;
        else if (child.name == kPageTag)
            project.AddPageName(child.Attribute(kName));
        else
            WarnUnhandledProperty(child);
    }
}

UserInfo ReadUser(const XmlElement& element)
{
    const auto [levelText, password] =
        SplitAtChar(UnscramblePassword(element.Attribute(kUserPassword)), u',');
    const int level = LeadingNumber<std::uint16_t>(levelText);
    const bool isUserLevel = level > kSuperUserLevel && level <= kLowestUserLevel;
    return {isUserLevel ? level : kLowestUserLevel, element.Attribute(kUserName), password};
}

void ReadUsers(const XmlElement& section, UserManager& manager)
{
    for (const XmlElement& child : section.children) {
        if (child.name == kUserTag)
            manager.AddUserUnique(ReadUser(child));
        else if (child.name == kSuperUserTag)
            manager.superPassword = UnscramblePassword(child.text);
        else
            WarnUnhandledProperty(child);
    }
}

AlarmSource ReadAlarmSource(const XmlElement& element)
{
    AlarmSource source;
    for (const XmlElement& child : element.children) {
        if (child.name == kAddressTag)
            source.address = ParseAddress(child.text).value_or(PlcAddress{});
        else if (child.name == kAlarmMessageTag)
            source.messages << child.text;
        else
            WarnUnhandledProperty(child);
    }
    return source;
}

void ReadAlarms(const XmlElement& section, AlarmSettings& alarms)
{
    for (const XmlElement& child : section.children) {
        if (child.name == kAlarmSourceTag)
            alarms.sources.push_back(ReadAlarmSource(child));
        else if (child.name != kHistoryCountTag)
            WarnUnhandledProperty(child);
        else if (const auto count = LeadingNumber<std::uint16_t>(child.text); count != 0)
            alarms.historyCount = count;
    }
}

void ReadBackgroundData(const XmlElement& section, DataSet& dataSet)
{
    for (const XmlElement& child : section.children)
        ReadDataSet(child, dataSet);
}

} // namespace

bool SaveProjectFile(const CProject& project, const LdPage& backgroundScript)
{
    QString file;
    WriteXmlDeclaration(file);
    file += FormatStartTagWithIntAttr(kRootTag, kVersion, kFormatVersion);
    file += FormatTextElement(kName, project.name);
    WriteSection(file, kPageSection, WritePages, project);
    WriteSection(file, kUserSection, WriteUsers, GetUserManager());
    WriteSection(file, kChannelSection, WriteChannels, GetChannelInfoManager());
    WriteSection(file, kBackgroundSection, WriteDataSets, project.backgroundDataSet);
    WriteSection(file, kAlarmSection, WriteAlarms, GetAlarmSettings());
    WriteLadderPages(backgroundScript, file);
    file += FormatEndTag(kRootTag);
    return SaveUtf16File(project.GetPath(), file);
}

bool LoadProjectFile(CProject& project, LdPage& backgroundScript)
{
    // Whatever can fail does so here, before anything is stored.
    const std::optional<XmlElement> root = LoadXmlFile(project.GetPath(), kRootTag);
    if (!root || !AcceptVersion(*root))
        return false;

    for (const XmlElement& child : root->children) {
        if (child.name == kName)
            project.name = child.text;
        else if (child.name == kPageSection)
            ReadPages(child, project);
        else if (child.name == kUserSection)
            ReadUsers(child, GetUserManager());
        else if (child.name == kChannelSection)
            ReadChannels(child, GetChannelInfoManager());
        else if (child.name == kBackgroundSection)
            ReadBackgroundData(child, project.backgroundDataSet);
        else if (child.name == kAlarmSection)
            ReadAlarms(child, GetAlarmSettings());
        else if (child.name == kLadderPageTag)
            ReadLadderPages(child, backgroundScript);
    }
    return true;
}

} // namespace tessaro
