#pragma once

#include "common/ladder/command_id.h"
#include "common/model/data_set.h"
#include "common/model/element_type.h"

namespace tessaro {

enum class LdOperandKind { Bit, Word, Color };
enum class LdAccess { Read, Write };

/// Tests what a script names against the project. A checker refers to a data set, which must
/// outlive it, and looks at the open project's channels.
class LdChecker {
public:
    virtual ~LdChecker() = default;

    /// A literal always passes, even where it would be written to. An address must suit the kind
    /// and be polled by the data set, and a system variable can only be read. Whatever is
    /// recognised as a literal or an address is rewritten into its normal form.
    bool CheckOperand(QString& operand, LdOperandKind kind, LdAccess access) const;

    /// Whether the element exists and the command can act on it.
    virtual bool CheckElementCommand(const QString& elementName, LdCommandId command) const = 0;
    virtual bool CheckPicture(const QString& pictureName) const = 0;

protected:
    explicit LdChecker(const DataSet& dataSet);

private:
    const DataSet& m_dataSet;
};

/// For the script of the open page, which may name that page's elements and any picture.
class LdCheckerForPage : public LdChecker {
public:
    explicit LdCheckerForPage(const DataSet& pageDataSet);

    bool CheckElementCommand(const QString& elementName, LdCommandId command) const override;
    bool CheckPicture(const QString& pictureName) const override;
};

/// For the background script, which runs whatever page is shown and so can name no element.
class LdCheckerForProj : public LdChecker {
public:
    explicit LdCheckerForProj(const DataSet& backgroundDataSet);

    bool CheckElementCommand(const QString&, LdCommandId) const override { return false; }
    bool CheckPicture(const QString&) const override { return false; }
};

/// Decimal digits, or "0x" and hexadecimal digits.
bool IsNumericLiteral(QStringView text);

bool IsCommandSupported(ElementTypeCode type, LdCommandId command);

} // namespace tessaro
