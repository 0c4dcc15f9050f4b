#pragma once

#include "common/model/elements/records.h"
#include "runner/app/elements/element.h"

// An edit shows its value, and asks for a new one when it is pressed.

namespace tessaro::runner {

class PRElement_EditNumeric final : public PRElement_Bound<ElementInfo_EditNumeric> {
public:
    using PRElement_Bound::PRElement_Bound;

    void OnMouseDown(CCanvas& canvas, Point point) override;

private:
    bool ShowValue(const CacheVariate& variable) override;
};

class PRElement_EditString final : public PRElement_Bound<ElementInfo_EditString> {
public:
    using PRElement_Bound::PRElement_Bound;

    void OnMouseDown(CCanvas& canvas, Point point) override;

private:
    bool ShowValue(const CacheVariate& variable) override;
    std::uint16_t TextLength() const;
};

} // namespace tessaro::runner
