/*
 * Installs itself with SetReadFault when built and clears it when destroyed. Paths are compared
 * after being made absolute and cleaned, so "a/../b" and "b" match.
 */
#include "support/read_faults.h"

#include <QDir>
#include <QFileInfo>

namespace vornik::test {

namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

InjectedReadFault::InjectedReadFault(const QString &path) : m_path(cleanAbsolute(path))
{
    SetReadFault(this);
}

InjectedReadFault::~InjectedReadFault()
{
    SetReadFault(nullptr);
}

QString InjectedReadFault::refusal(const QString &path)
{
    // An empty string lets the read go ahead.
    return cleanAbsolute(path) == m_path ? QStringLiteral("Permission denied") : QString();
}

} // namespace vornik::test
