#pragma once

#include "common/model/plc_type.h"
#include "platform/strings.h"

#include <vector>

namespace tessaro::editor {

/// A supplier of one PLC family, shown beside that family's terminals.
struct SponsorInfo {
    PlcType type{};
    QString company;
    QString user; ///< the person to contact
    QString telephone;
    QString address;

    bool operator==(const SponsorInfo&) const = default;
};

using SponsorList = std::vector<SponsorInfo>;

/// Filled once, at start-up; a list downloaded since shows from the next start on.
SponsorList& GetSponsorList();

QString GetSponsorFilePath();

/// Appends the entries of the sponsor file, or nothing when it cannot be read.
void LoadSponsorList(SponsorList& sponsors);

SponsorList FilterSponsorsByType(const SponsorList& sponsors, PlcType type);

} // namespace tessaro::editor
