#pragma once

#include "core/error/vornik_error.h"
#include "engine/core/formats/format_error.h"

#include <QString>

namespace vornik::test {

// Runs the step and returns the message of the VornikError it threw; empty when it threw none.
template<typename Step>
QString ErrorOf(Step step)
{
    try {
        step();
    } catch (const VornikError &error) {
        return error.message();
    }
    return QString();
}

// The same for a step of the toolkit-free file rules, which throw FormatError.
template<typename Step>
QString FormatsErrorOf(Step step)
{
    try {
        step();
    } catch (const formats::FormatError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace vornik::test
