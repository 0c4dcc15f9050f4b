#pragma once

#include "common/ladder/script.h"
#include "platform/xml_reader.h"

namespace tessaro {

/// The element that holds a script, in a page file and in the project file.
inline constexpr QStringView kLadderPageTag = u"ladder_diagram_page";

/// Appends the script to the text of a file, without the empty steps at its end. A script that has
/// no others appends nothing.
void WriteLadderPages(const LdPage& script, QString& file);

/// Appends the steps of a kLadderPageTag element to the script, unvalidated. Whatever is unknown,
/// off the grid or in another element's place is left out.
void ReadLadderPages(const XmlElement& page, LdPage& script);

} // namespace tessaro
