#pragma once

#include <QMetaType>

#include <utility>

namespace vornik::test {

// A file rule is tested through the toolkit-free rules themselves and through the editor's
// wrapper of them: each case runs on both sides.
enum class Side { Formats, Editor };

inline constexpr std::pair<const char *, Side> kSides[] = {{"formats", Side::Formats}, {"editor", Side::Editor}};

} // namespace vornik::test

Q_DECLARE_METATYPE(vornik::test::Side)
