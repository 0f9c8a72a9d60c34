#pragma once

#include <QString>

namespace vornik::test {

// The bubblewrap program when it is installed and may make a sandbox here (a container without
// user namespaces refuses); otherwise an empty path and, in whyNot, the reason for a skip.
QString UsableBwrap(QString &whyNot);

} // namespace vornik::test
