#include "editor/dialogs/settings/adapter_dialogs.h"

#include "common/base/adapters.h"
#include "editor/controls/choices.h"
#include "editor/controls/dialog.h"
#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/ip_address.h"

#include <array>

namespace tessaro::editor {
namespace {

QString PortName(int port)
{
    return u"COM%1"_s.arg(port);
}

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
    const QString ip = m_ip->Value();
    if (ip.isEmpty() || ip == AdapterName({}))
        m_channel.adapter = {};
    // An address that is left as it was stays in its own spelling.
    else if (ip != m_channel.adapter.ip && !ReadIpAddress(m_ip->lineEdit(), m_channel.adapter.ip))
        return false;
    m_channel.name = m_name->text();
    return true;
}

constexpr std::array kBauds = {BaudFlag::Baud1200,  BaudFlag::Baud2400,  BaudFlag::Baud4800,
                               BaudFlag::Baud9600,  BaudFlag::Baud19200, BaudFlag::Baud38400,
                               BaudFlag::Baud115200};
constexpr std::array kParities = {ParityFlag::Even, ParityFlag::None, ParityFlag::Odd,
                                  ParityFlag::Space};
constexpr std::array kDataBits = {DataBitsFlag::Six, DataBitsFlag::Seven, DataBitsFlag::Eight};
constexpr std::array kStopBits = {StopBitsFlag::One, StopBitsFlag::OneAndAHalf, StopBitsFlag::Two};

// Each name is empty for a flag that the channel record does not know.

QString RateName(BaudFlag flag)
{
    const std::optional<int> rate = BaudFlagToRate(flag);
    return rate ? QString::number(*rate) : QString();
}

struct Parity {
    ParityFlag flag;
    QStringView name;
    QChar letter; ///< as the channel's description gives it
};

// The mark parity is listed only for a channel that has it from its file.
constexpr std::array<Parity, 5> kParityNames = {{{ParityFlag::Even, u"偶校验", u'e'},
                                                 {ParityFlag::None, u"无校验", u'n'},
                                                 {ParityFlag::Odd, u"奇校验", u'o'},
                                                 {ParityFlag::Space, u"空格校验", u's'},
                                                 {ParityFlag::Mark, u"标记校验", u'm'}}};

const Parity* FindParity(ParityFlag flag)
{
    const auto* found = std::ranges::find(kParityNames, flag, &Parity::flag);
    return found == kParityNames.end() ? nullptr : found;
}

QString ParityName(ParityFlag flag)
{
    const Parity* parity = FindParity(flag);
    return parity ? parity->name.toString() : QString();
}

// An unknown value is described as even parity.
QChar ParityLetter(ParityFlag flag)
{
    const Parity* parity = FindParity(flag);
    return parity ? parity->letter : u'e';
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
    return {};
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
    return NameChoices(ports, PortName);
}

// A setting that the list does not offer, such as the mark parity or a rate that only a file can
// give, is shown too, so that OK keeps it.
template <typename Flag, std::size_t Count>
ChoiceBox<Flag>* AddSetting(Form& form, QStringView label, const std::array<Flag, Count>& offered,
                            QString (*name)(Flag), Flag value)
{
    auto* box = form.Add<ChoiceBox<Flag>>(label, NameChoices(offered, name));
    box->ShowValue(value, name(value));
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
    m_port->ShowValue(line.port, PortName(line.port));
    m_baud = AddSetting(form, u"波特率：", kBauds, RateName, line.baud);
    m_parity = AddSetting(form, u"校验位：", kParities, ParityName, line.parity);
    m_dataBits = AddSetting(form, u"数据位：", kDataBits, DataBitsName, line.dataBits);
    m_stopBits = AddSetting(form, u"停止位：", kStopBits, StopBitsName, line.stopBits);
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
        QString::number(adapter.port), QString::number(BaudFlagToRate(adapter.baud).value_or(0)),
        ParityLetter(adapter.parity), DataBitsName(adapter.dataBits),
        StopBitsName(adapter.stopBits));
}

} // namespace tessaro::editor
