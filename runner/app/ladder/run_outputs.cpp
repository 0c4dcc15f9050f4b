#include "runner/app/ladder/run_outputs.h"

#include "common/ladder/checker.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"
#include "runner/app/ladder/element_bridge.h"

namespace tessaro::runner {
namespace {

using enum LdCommandId;

template <typename Action>
LdRunOutput WhilePowered(Action action)
{
    return [action](bool power) {
        if (power)
            action();
    };
}

// The caller keeps the low 16 bits.
std::uint32_t Operate(LdCommandId operation, std::uint32_t a, std::uint32_t b)
{
    switch (operation) {
    case Add:
        return a + b;
    case Subt:
        return a - b;
    case Mult:
        return a * b;
    default:
        return b == 0 ? 0 : a / b;
    }
}

int Measure(LdCommandId command, const Rect& rect)
{
    switch (command) {
    case GetX:
        return rect.left;
    case GetY:
        return rect.top;
    case GetWidth:
        return rect.Width();
    default:
        return rect.Height();
    }
}

Rect Reshape(LdCommandId command, const Rect& rect, int value)
{
    switch (command) {
    case SetX:
        return Rect::At({value, rect.top}, rect.GetSize());
    case SetY:
        return Rect::At({rect.left, value}, rect.GetSize());
    case SetWidth:
        return Rect::At(rect.TopLeft(), {value, rect.Height()});
    default:
        return Rect::At(rect.TopLeft(), {rect.Width(), value});
    }
}

LdRunOutput CreateMemoryFunction(const LdCommand& command, LdOperands& operands)
{
    const LdCommandId id = command.GetId();
    const QStringList& texts = command.GetOperands();
    const LdTarget target = operands.ResolveTarget(texts.back());
    if (id == SetCoil || id == ResetCoil)
        return WhilePowered([=] { target.Write(DataValue::Bit(id == SetCoil)); });

    const LdSource first = operands.ResolveOperand(texts[0]);
    if (!first)
        return {};
    if (id == Move)
        return WhilePowered([=] { target.Write(DataValue::Word(first->Read16().value_or(0))); });

    const LdSource second = operands.ResolveOperand(texts[1]);
    if (!second)
        return {};
    return WhilePowered([=] {
        const std::optional<std::uint16_t> a = first->Read16();
        const std::optional<std::uint16_t> b = second->Read16();
        if (a && b)
            target.Write(DataValue::Word(Operate(id, *a, *b)));
    });
}

LdRunOutput SetColorOf(Color* color, const LdSource& source)
{
    if (!source)
        return {};
    return WhilePowered([=] {
        if (const std::optional<std::uint32_t> value = source->Read32())
            *color = Color{*value}.WithAlpha(0xFF);
    });
}

LdRunOutput SetRectOf(PControl* element, LdCommandId command, const LdSource& source)
{
    if (!source)
        return {};
    return WhilePowered([=] {
        if (const std::optional<std::uint16_t> value = source->Read16())
            element->SetRect(Reshape(command, element->GetRect(), *value));
    });
}

LdRunOutput CreateElementFunction(const LdCommand& command, LdOperands& operands)
{
    const LdCommandId id = command.GetId();
    PControl* element = GetControlManager().FindByName(command.GetOperands().front());
    if (!element || !IsCommandSupported(static_cast<ElementTypeCode>(element->GetKind()), id))
        return {};
    const LdUiImpl ui = CreateLdUi(*element);
    const QString argument = command.GetOperands().back();

    switch (id) {
    case SetBkColor:
        return SetColorOf(ui.backColor, operands.ResolveOperand(argument));
    case SetBarColor:
        return SetColorOf(ui.barColor, operands.ResolveOperand(argument));
    case SetTextColor:
        return SetColorOf(ui.textColor, operands.ResolveOperand(argument));
    case SetText:
        return WhilePowered([=] { *ui.text = argument; });
    case SetPicture:
        return WhilePowered(
            [=] { *ui.picture = GetPicturesManager().LookupPictureIndex(argument); });
    case Show:
    case Hide:
        return WhilePowered([=] { element->SetShown(id == Show); });
    case GetX:
    case GetY:
    case GetWidth:
    case GetHeight:
        return WhilePowered([=, target = operands.ResolveTarget(argument)] {
            target.Write(DataValue::Word(Measure(id, element->GetRect())));
        });
    default:
        return SetRectOf(element, id, operands.ResolveOperand(argument));
    }
}

LdRunOutput CreateLdRunCoil(const QString& text, LdOperands& operands)
{
    const LdTarget target = operands.ResolveTarget(text);
    return [target](bool power) { target.Write(DataValue::Bit(power)); };
}

LdRunOutput CreateLdRunFunc(const LdCommand& command, LdOperands& operands)
{
    if (FindLdCommandEntry(command.GetId())->operands.front() == LdOperandRole::Element)
        return CreateElementFunction(command, operands);
    return CreateMemoryFunction(command, operands);
}

} // namespace

LdRunOutput CreateLdRunOutput(const LdElement& element, LdOperands& operands)
{
    if (element.GetType() == LdElementType::Coil)
        return CreateLdRunCoil(element.GetExpression(), operands);
    return CreateLdRunFunc(element.GetCommand().value(), operands);
}

} // namespace tessaro::runner
