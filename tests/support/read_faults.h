#pragma once

#include "core/text/read_fault.h"

#include <QString>

namespace vornik::test {

// Makes one file unreadable while it lives, as a file without read permission or on a failing
// stick is to the user: every whole-file read of it is refused ("Permission denied"), to root too,
// while its folder stays writable. Other files are read as usual.
class InjectedReadFault final : public ReadFault {
public:
    explicit InjectedReadFault(const QString &path);
    ~InjectedReadFault() override;
    InjectedReadFault(const InjectedReadFault &) = delete;
    InjectedReadFault &operator=(const InjectedReadFault &) = delete;

    QString refusal(const QString &path) override;

private:
    QString m_path;
};

} // namespace vornik::test
