#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

// A literal is u"..." where a view will do and u"..."_s where a QString is wanted.
using namespace Qt::StringLiterals;

} // namespace tessaro
