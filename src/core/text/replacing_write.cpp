#include "core/text/replacing_write.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"

namespace vornik {

namespace {

WriteFault *g_fault = nullptr;

} // namespace

void SetWriteFault(WriteFault *fault)
{
    g_fault = fault;
}

ReplacingWrite::ReplacingWrite(const QString &path) : m_path(path), m_file(path)
{
    if (g_fault != nullptr) {
        const QString refusal = g_fault->refusal(path);
        if (!refusal.isEmpty())
            throw VornikError(messages::cannotCreateFile(path, refusal));
    }
    if (!m_file.open(QIODevice::WriteOnly))
        throw VornikError(messages::cannotCreateFile(path, m_file.errorString()));
}

void ReplacingWrite::write(QByteArrayView bytes)
{
    qint64 taken = bytes.size();
    if (g_fault != nullptr)
        taken = qBound<qint64>(0, g_fault->accepted(m_path, m_written, bytes.size()), bytes.size());
    if (taken > 0 && m_file.write(bytes.data(), taken) != taken)
        fail();
    m_written += taken;
    if (taken < bytes.size())
        fail();
}

void ReplacingWrite::commit()
{
    // The file keeps small writes in memory, and its commit does not notice when writing them
    // out fails: flush and check here, while the write can still be given up.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        fail();
    if (!m_file.commit())
        throw VornikError(messages::unableToWrite(m_path));
}

void ReplacingWrite::fail()
{
    // The temporary file goes when this write ends uncommitted.
    m_file.cancelWriting();
    throw VornikError(messages::unableToWrite(m_path));
}

} // namespace vornik
