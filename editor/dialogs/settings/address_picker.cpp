#include "editor/dialogs/settings/address_picker.h"

#include "common/model/app_environment.h"
#include "editor/controls/dialog.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/sponsor_table.h"

#include <QBoxLayout>
#include <QLabel>

namespace tessaro::editor {
namespace {

class CDlgMemoryAddress : public CDlgBase {
public:
    CDlgMemoryAddress(const QString& text, DataTypeMask types, const DataSet& dataSet);

    const PlcAddress& Address() const { return m_address; }

private:
    void OfferRanges(DataTypeMask types, const DataSet& dataSet);
    void SelectRange(std::optional<int> row);
    void ShowAddress(const PlcAddress& address);
    bool Apply() override;

    PlcAddress m_address;
    DataSet m_offered;
    ReportList* m_ranges = new ReportList(u"ranges", {{u"序号", 100}, {u"名称", 240}}, 7);
    QLineEdit* m_type;
    CDigitalEdit* m_index;
    ReportList* m_sponsors =
        new ReportList(u"sponsors", {{u"赞助商", 180}, {u"联系人", 100}, {u"电话", 190}}, 3);
};

CDlgMemoryAddress::CDlgMemoryAddress(const QString& text, DataTypeMask types,
                                     const DataSet& dataSet)
    : CDlgBase(u"内存地址选择")
    , m_address(ParseAddress(text).value_or(PlcAddress()))
{
    Body().addWidget(m_ranges, 1);
    Form form = AddForm();
    m_type = form.Add<QLineEdit>(u"地址类型:");
    m_index = form.Add<CDigitalEdit>(u"地址索引:");
    form.AddNote(u"提示：例如想读取 1.1.S3，地址类型为 1.1.S，地址索引为 3。");
    Body().addWidget(new QLabel(u"以下信息为相关终端的赞助商信息:"_s));
    Body().addWidget(m_sponsors);
    SetButtonTexts(u"确  定", u"取  消");

    OfferRanges(types, dataSet);
    ShowAddress(m_address);
    m_ranges->onSelect = [this](std::optional<int> row) { SelectRange(row); };
}

void CDlgMemoryAddress::OfferRanges(DataTypeMask types, const DataSet& dataSet)
{
    const ChannelInfoManager& channels = GetChannelInfoManager();
    std::vector<QStringList> rows;
    for (const DataBlock& block : dataSet) {
        if (Intersects(types,
                       GetAreaTypeMask(channels, block.channel, block.terminal, block.area))) {
            m_offered.push_back(block);
            rows.push_back({QString::number(m_offered.size()), FormatDataBlockRange(block)});
        }
    }
    m_ranges->SetRows(rows);
}

void CDlgMemoryAddress::SelectRange(std::optional<int> row)
{
    if (row) {
        const DataBlock& block = m_offered[*row];
        ShowAddress({block.channel, block.terminal, block.area, block.start});
    } else {
        m_type->clear();
        m_index->setText(u"0"_s);
    }
}

// What an address lacks, such as the whole of an unset one, leaves its field empty.
void CDlgMemoryAddress::ShowAddress(const PlcAddress& address)
{
    QString index;
    if (address.address != PlcAddress::kNone)
        index = QString::number(address.address);
    if (!index.isEmpty() && address.bit != PlcAddress::kNone)
        index += u'.' + QString::number(address.bit);
    m_type->setText(address.area.isEmpty()
                        ? QString()
                        : u"%1.%2."_s.arg(address.channel).arg(address.terminal) + address.area);
    m_index->setText(index);
    ShowSponsors(*m_sponsors, SponsorsOfTerminal(address.channel, address.terminal));
}

bool CDlgMemoryAddress::Apply()
{
    if (!Require(m_type, u"类型不能为空！") || !Require(m_index, u"编号不能为空！"))
        return false;
    const std::optional<PlcAddress> address = ParseAddress(m_type->text() + m_index->text());
    if (!address) {
        const bool typeParses = ParseAddress(m_type->text() + u'0').has_value();
        return RefuseWithError(typeParses ? m_index : m_type, u"无效的地址！");
    }
    m_address = *address;
    return true;
}

} // namespace

bool PickAddressText(DataTypeMask types, QString& text, const DataSet* dataSet)
{
    CDlgMemoryAddress dialog(text, types, dataSet ? *dataSet : GetAppEnvironment().PageDataSet());
    if (!dialog.Run())
        return false;
    text = FormatAddress(dialog.Address());
    return true;
}

} // namespace tessaro::editor
