#include "editor/dialogs/settings/termination_dialogs.h"

#include "common/model/plc_family.h"
#include "editor/controls/choices.h"
#include "editor/controls/dialog.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/ip_address.h"

#include <array>

namespace tessaro::editor {
namespace {

constexpr std::uint16_t kLastStation = 255; // every protocol sends it as one byte
constexpr std::uint32_t kLastPort = 65535;
constexpr std::array kProtocols = {IpProtocol::Tcp, IpProtocol::Udp};

QString ProtocolName(IpProtocol protocol)
{
    switch (protocol) {
    case IpProtocol::Tcp:
        return u"TCP"_s;
    case IpProtocol::Udp:
        return u"UDP"_s;
    }
    return u"?"_s;
}

// The fields that both kinds of terminal have.
class CDlgTermination : public CDlgBase {
protected:
    CDlgTermination(QStringView title, ChannelKind kind, const NodeInfo& terminal, TerminalAge age);

    void StoreNameAndType(NodeInfo& terminal) const;

    Form m_form = AddForm();
    QLineEdit* m_name;
    ChoiceBox<PlcType>* m_type;
    NumberEdit* m_station;
};

CDlgTermination::CDlgTermination(QStringView title, ChannelKind kind, const NodeInfo& terminal,
                                 TerminalAge age)
    : CDlgBase(title)
{
    // A file can hold a terminal of a family that is not offered for a new one.
    std::vector<PlcType> types = PlcTypesForChannelKind(kind);
    if (age == TerminalAge::Existing && std::ranges::find(types, terminal.type) == types.end())
        types.push_back(terminal.type);

    m_name = m_form.Add<QLineEdit>(u"PLC名称：", terminal.name);
    m_type = m_form.Add<ChoiceBox<PlcType>>(u"PLC 类型：", NameChoices(types, PlcTypeName));
    m_station = m_form.Add<NumberEdit>(u"站号：");

    m_station->SetValue(terminal.station);
    if (age == TerminalAge::Existing) {
        m_type->SetValue(terminal.type);
        m_type->setEnabled(false);
    }
}

void CDlgTermination::StoreNameAndType(NodeInfo& terminal) const
{
    terminal.name = m_name->text();
    terminal.type = *m_type->Value();
}

class CDlgEthernetTermination : public CDlgTermination {
public:
    CDlgEthernetTermination(NodeInfoEthernet& terminal, TerminalAge age);

private:
    void ShowLink(const NodeInfoEthernet& terminal);
    void ShowDefaults();
    bool Apply() override;

    NodeInfoEthernet& m_terminal;
    ChoiceBox<IpProtocol>* m_protocol;
    QLineEdit* m_ip;
    NumberEdit* m_port;
};

CDlgEthernetTermination::CDlgEthernetTermination(NodeInfoEthernet& terminal, TerminalAge age)
    : CDlgTermination(u"网络通讯终端", ChannelKind::Ethernet, terminal, age)
    , m_terminal(terminal)
{
    m_protocol =
        m_form.Add<ChoiceBox<IpProtocol>>(u"通讯协议：", NameChoices(kProtocols, ProtocolName));
    m_ip = m_form.Add<CDigitalEdit>(u"IP 地址：");
    m_port = m_form.Add<NumberEdit>(u"端口号：");

    if (terminal.name.isEmpty())
        m_name->setText(u"PLC"_s);
    ShowLink(terminal);
    connect(m_type, &QComboBox::currentIndexChanged, [this] { ShowDefaults(); });
}

void CDlgEthernetTermination::ShowLink(const NodeInfoEthernet& terminal)
{
    m_station->SetValue(terminal.station);
    m_protocol->ShowValue(terminal.protocol);
    m_ip->setText(terminal.ip);
    m_port->SetValue(terminal.port);
}

void CDlgEthernetTermination::ShowDefaults()
{
    NodeInfoEthernet defaults;
    CreateTerminationHelper(*m_type->Value())->SetEthernetDefaults(defaults);
    ShowLink(defaults);
}

bool CDlgEthernetTermination::Apply()
{
    NodeInfoEthernet edited = m_terminal;
    const bool complete = Require(m_name, u"PLC 名称不能为空！")
        && Require(m_type, u"PLC 类型不能为空！")
        && Require(m_station, u"站号不能为空！", edited.station, 0, kLastStation)
        && Require(m_protocol, u"通讯协议不能为空！") && Require(m_ip, u"IP 地址不能为空！")
        && (m_ip->text() == m_terminal.ip || ReadIpAddress(m_ip, edited.ip))
        && Require(m_port, u"端口号不能为空！", edited.port, 1, kLastPort);
    if (!complete)
        return false;
    StoreNameAndType(edited);
    edited.protocol = *m_protocol->Value();
    m_terminal = edited;
    return true;
}

class CDlgSerialPortTermination : public CDlgTermination {
public:
    CDlgSerialPortTermination(NodeSerialPort& terminal, TerminalAge age)
        : CDlgTermination(u"串口通讯终端", ChannelKind::SerialPort, terminal, age)
        , m_terminal(terminal)
    {
    }

private:
    bool Apply() override
    {
        const bool complete = Require(m_name, u"名称不能为空！")
            && Require(m_type, u"PLC类型不能为空！")
            && Require(m_station, u"站编号不能为空！", m_terminal.station, 0, kLastStation);
        if (complete)
            StoreNameAndType(m_terminal);
        return complete;
    }

    NodeSerialPort& m_terminal;
};

} // namespace

bool EditTermination(NodeInfoEthernet& terminal, TerminalAge age)
{
    return CDlgEthernetTermination(terminal, age).Run();
}

bool EditTermination(NodeSerialPort& terminal, TerminalAge age)
{
    return CDlgSerialPortTermination(terminal, age).Run();
}

QString Describe(const NodeInfoEthernet& terminal)
{
    return u"站号:%1, IP:%2, 端口号:%3, 通讯协议:%4"_s.arg(
        QString::number(terminal.station), terminal.ip, QString::number(terminal.port),
        ProtocolName(terminal.protocol));
}

QString Describe(const NodeSerialPort& terminal)
{
    return u"站号:%1"_s.arg(terminal.station);
}

} // namespace tessaro::editor
