#pragma once

#include "core/error/vornik_error.h"
#include "engine/core/formats/format_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The editor's side of the file rules in vornik_formats: Qt texts and paths in, UTF-8 and
// std::filesystem paths out, and a rule's FormatError turned into the editor's VornikError.
namespace vornik {

// Half of a surrogate pair is kept as its own three bytes, so that the code page names it.
std::string Utf8OfText(const QString &text);
QString TextOfUtf8(std::string_view utf8);
std::filesystem::path FormatsPath(const QString &path);

// Lists of texts, each converted as above.
std::vector<std::string> Utf8OfTexts(const QStringList &texts);
template <typename Utf8Range>
QStringList TextsOfUtf8(const Utf8Range &utf8)
{
    QStringList texts;
    for (const auto &text : utf8)
        texts << TextOfUtf8(text);
    return texts;
}

inline std::string_view BytesView(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QByteArray ByteArrayOf(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Runs one call into the rules; their failure reaches the user as the same text.
template<typename Call>
decltype(auto) CallFormats(Call &&call)
{
    try {
        return std::forward<Call>(call)();
    } catch (const formats::FormatError &error) {
        throw VornikError(TextOfUtf8(error.what()));
    }
}

} // namespace vornik
