#include "editor/dialogs/settings/adapter_dialogs.h"

#include "common/base/adapters.h"
#include "editor/controls/choices.h"
#include "editor/controls/dialog.h"
#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/ip_address.h"

#include <array>

namespace tessaro::editor {
namespace {

QString AdapterName(const Ethernet_Adapter& adapter)
{
    return adapter.ip.isEmpty() ? u"默认"_s : adapter.ip;
}

class CDlgEthernetAdapter : public CDlgBase {
public:
    explicit CDlgEthernetAdapter(ChannelInfoEthernet& channel);

private:
    bool Apply() override;

    ChannelInfoEthernet& m_channel;
    QLineEdit* m_name;
    EditableComboBox* m_ip;
};

CDlgEthernetAdapter::CDlgEthernetAdapter(ChannelInfoEthernet& channel)
    : CDlgBase(u"以太网通道")
    , m_channel(channel)
{
    Form form = AddForm();
    m_name = form.Add<QLineEdit>(u"网络通道名称：",
                                 channel.name.isEmpty() ? windowTitle() : channel.name);
    m_ip = form.Add<EditableComboBox>(u"绑定网卡IP地址：",
                                      QStringList(AdapterName({})) + ListAdapterAddresses(),
                                      AdapterName(channel.adapter));
}

bool CDlgEthernetAdapter::Apply()
{
    if (m_ip->Value().isEmpty() || m_ip->Value() == AdapterName({}))
        m_channel.adapter = {};
    else if (!ReadIpAddress(m_ip->lineEdit(), m_channel.adapter.ip))
        return false;
    m_channel.name = m_name->text();
    return true;
}

constexpr std::array kBauds = {BaudFlag::Baud1200,  BaudFlag::Baud2400,  BaudFlag::Baud4800,
                               BaudFlag::Baud9600,  BaudFlag::Baud19200, BaudFlag::Baud38400,
                               BaudFlag::Baud115200};
constexpr std::array kStopBits = {StopBitsFlag::One, StopBitsFlag::OneAndAHalf, StopBitsFlag::Two};

QString BaudName(BaudFlag flag)
{
    return QString::number(BaudFlagToRate(flag).value_or(0));
}

QChar ParityLetter(ParityFlag flag)
{
    switch (flag) {
    case ParityFlag::None:
        return u'n';
    case ParityFlag::Odd:
        return u'o';
    case ParityFlag::Mark:
        return u'm';
    case ParityFlag::Space:
        return u's';
    case ParityFlag::Even:
        break;
    }
    return u'e';
}

QString DataBitsName(DataBitsFlag flag)
{
    switch (flag) {
    case DataBitsFlag::Five:
        return u"5"_s;
    case DataBitsFlag::Six:
        return u"6"_s;
    case DataBitsFlag::Seven:
        return u"7"_s;
    case DataBitsFlag::Eight:
        return u"8"_s;
    }
    return u"0"_s;
}

QString StopBitsName(StopBitsFlag flag)
{
    switch (flag) {
    case StopBitsFlag::One:
        return u"1"_s;
    case StopBitsFlag::OneAndAHalf:
        return u"1.5"_s;
    case StopBitsFlag::Two:
        return u"2"_s;
    }
    return {};
}

// Sixteen ports, or all up to the current one. A damaged file's port must not make millions.
Choices<int> PortChoices(int current)
{
    constexpr int kLeastListed = 16;
    constexpr int kMostListed = 256;

    std::vector<int> ports;
    for (int port = 1; port <= std::clamp(current, kLeastListed, kMostListed); ++port)
        ports.push_back(port);
    if (current > kMostListed)
        ports.push_back(current);
    return NameChoices(ports, [](int port) { return u"COM%1"_s.arg(port); });
}

// Mark parity and five data bits are listed only for a channel that has them from its file.
Choices<ParityFlag> ParityChoices(ParityFlag current)
{
    Choices<ParityFlag> choices = {{u"偶校验"_s, ParityFlag::Even},
                                   {u"无校验"_s, ParityFlag::None},
                                   {u"奇校验"_s, ParityFlag::Odd},
                                   {u"空格校验"_s, ParityFlag::Space}};
    if (current == ParityFlag::Mark)
        choices.emplace_back(u"标记校验"_s, current);
    return choices;
}

Choices<DataBitsFlag> DataBitsChoices(DataBitsFlag current)
{
    std::vector flags = {DataBitsFlag::Six, DataBitsFlag::Seven, DataBitsFlag::Eight};
    if (current == DataBitsFlag::Five)
        flags.insert(flags.begin(), current);
    return NameChoices(flags, DataBitsName);
}

// A list that always has a selection: the fallback, where the value is not offered.
template <typename T>
ChoiceBox<T>* AddSetting(Form& form, QStringView label, Choices<T> choices, T value, T fallback)
{
    auto* box = form.Add<ChoiceBox<T>>(label, std::move(choices));
    if (!box->SetValue(value))
        box->SetValue(fallback);
    return box;
}

class CDlgSerialPortAdapter : public CDlgBase {
public:
    explicit CDlgSerialPortAdapter(ChannelInfoSerialPort& channel);

private:
    bool Apply() override;

    ChannelInfoSerialPort& m_channel;
    QLineEdit* m_name;
    ChoiceBox<int>* m_port;
    ChoiceBox<BaudFlag>* m_baud;
    ChoiceBox<ParityFlag>* m_parity;
    ChoiceBox<DataBitsFlag>* m_dataBits;
    ChoiceBox<StopBitsFlag>* m_stopBits;
};

CDlgSerialPortAdapter::CDlgSerialPortAdapter(ChannelInfoSerialPort& channel)
    : CDlgBase(u"串口通道")
    , m_channel(channel)
{
    const SerialPort_Adapter& line = channel.adapter;

    Form form = AddForm();
    m_name = form.Add<QLineEdit>(u"名称：", channel.name.isEmpty() ? windowTitle() : channel.name);
    m_port = form.Add<ChoiceBox<int>>(u"端口号：", PortChoices(line.port));
    m_port->SetValue(line.port);
    m_baud =
        AddSetting(form, u"波特率：", NameChoices(kBauds, BaudName), line.baud, BaudFlag::Baud4800);
    m_parity =
        AddSetting(form, u"校验位：", ParityChoices(line.parity), line.parity, ParityFlag::Even);
    m_dataBits = AddSetting(form, u"数据位：", DataBitsChoices(line.dataBits), line.dataBits,
                            DataBitsFlag::Seven);
    m_stopBits = AddSetting(form, u"停止位：", NameChoices(kStopBits, StopBitsName), line.stopBits,
                            StopBitsFlag::One);
}

bool CDlgSerialPortAdapter::Apply()
{
    const bool complete = Require(m_name, u"通道名称不能为空！")
        && Require(m_port, u"端口号不能为空！") && Require(m_baud, u"波特率不能为空！")
        && Require(m_parity, u"校验位不能为空！") && Require(m_dataBits, u"数据位不能为空！")
        && Require(m_stopBits, u"停止位不能为空！");
    if (!complete)
        return false;
    m_channel.name = m_name->text();
    m_channel.adapter = {*m_port->Value(), *m_baud->Value(), *m_parity->Value(),
                         *m_dataBits->Value(), *m_stopBits->Value()};
    return true;
}

} // namespace

bool EditAdapter(ChannelInfoEthernet& channel)
{
    return CDlgEthernetAdapter(channel).Run();
}

bool EditAdapter(ChannelInfoSerialPort& channel)
{
    return CDlgSerialPortAdapter(channel).Run();
}

QString Describe(const Ethernet_Adapter& adapter)
{
    return u"本地IP: "_s + AdapterName(adapter);
}

QString Describe(const SerialPort_Adapter& adapter)
{
    return u"端口:%1, 波特率:%2, 校验方式:%3, 数据位:%4, 停止位:%5."_s.arg(
        QString::number(adapter.port), BaudName(adapter.baud), ParityLetter(adapter.parity),
        DataBitsName(adapter.dataBits), StopBitsName(adapter.stopBits));
}

} // namespace tessaro::editor
