#include "common/visuals/kinds/alarm_lamp.h"

#include "common/visuals/primitives.h"

namespace tessaro {
namespace {

constexpr QRgb kCentreColor = 0xFF000000;
constexpr QRgb kGlowColor = 0xCCFFCFCD;
constexpr QRgb kRimColor = 0xFFFF6666;

constexpr int kRimPoints = 37;
constexpr int kInnerRingPoints = 19;
constexpr int kCentreRingPoints = 10;
constexpr double kCentreRingRadius = 5;

} // namespace

void UIAlarmInfo::CloneFrom(const UIAlarmInfo& source)
{
    rect = source.rect;
    SetName(source.GetName());
}

QPointF P_UIAlarm::Centre() const
{
    const double radius = Radius();
    return {info.rect.left + radius, info.rect.top + radius};
}

double P_UIAlarm::Radius() const
{
    return std::min(info.rect.Width(), info.rect.Height()) / 2.0;
}

void P_UIAlarm::Paint(CCanvas& canvas) const
{
    const double radius = Radius();
    const QPointF centre = Centre();
    const std::vector<QPointF> rim = BuildArcVertices({centre, radius}, kRimPoints);

    Raster& raster = canvas.Device();
    raster.FillShadedFan(centre, kCentreColor, rim, kGlowColor);
    raster.DrawLineStrip(rim, kRimColor);
    raster.DrawLineStrip(BuildArcVertices({centre, radius / 4}, kInnerRingPoints), kGlowColor);
    raster.DrawLineStrip(BuildArcVertices({centre, kCentreRingRadius}, kCentreRingPoints),
                         kGlowColor);
}

Rect P_UIAlarm::PaintedRect(CCanvas&) const
{
    // The centre ring keeps its size, and overhangs a lamp too small for it.
    return CircleBounds(Centre(), Radius()).United(CircleBounds(Centre(), kCentreRingRadius));
}

} // namespace tessaro
