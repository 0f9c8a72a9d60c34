#include "engine/core/formats/replacing_write.h"

#include "engine/core/formats/format_error.h"
#include "engine/core/formats/messages.h"
#include "engine/core/formats/native_file.h"
#include "engine/core/formats/path_text.h"

#include <algorithm>
#include <random>

namespace vornik::formats {

namespace {

namespace fs = std::filesystem;

// A link to a link is followed this far, no further (a loop of links).
constexpr int kMostLinks = 128;
constexpr int kMostNameTries = 100;

// The file a write to the path replaces: the end of its chain of links.
fs::path followedLinks(const fs::path &file)
{
    fs::path target = file;
    std::error_code error;
    for (int depth = 0; depth < kMostLinks; ++depth) {
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        const fs::path pointed = fs::read_symlink(target, error);
        if (error)
            return target;
        target = pointed.is_absolute() ? pointed : target.parent_path() / pointed;
    }
    return file;
}

// A name beside the target for the new bytes, random so that two writes never share it. It is
// short, so that a target whose name takes all the bytes a name may have can still be written.
fs::path temporaryName(const fs::path &target)
{
    // Seeded once a thread: asking the system for a seed costs more than a small write.
    thread_local std::mt19937 random(std::random_device{}());
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = ".vornik-";
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int i = 0; i < 6; ++i)
        name += kLetters[pick(random)];
    name += ".tmp";
    return target.parent_path() / name;
}

} // namespace

ReplacingWrite::ReplacingWrite(const fs::path &file, WriteFault *fault)
    : m_file(file), m_target(followedLinks(file)), m_fault(fault)
{
    const auto refuse = [this](const std::string &reason) {
        throw FormatError(messages::cannotCreateFile(Utf8Of(m_file), reason));
    };
    if (m_fault != nullptr) {
        const std::string refusal = m_fault->refusal(m_file);
        if (!refusal.empty())
            refuse(refusal);
    }
    std::error_code error;
    const fs::file_status existing = fs::status(m_target, error);
    const bool exists = fs::exists(existing);
    if (exists && !native::IsWritable(m_target))
        refuse("Existing file " + Utf8Of(m_file) + " is not writable");
    if (fs::is_directory(existing))
        refuse("Filename refers to a directory");

    // Until it has the old file's permissions nobody else may read the new one.
    for (int tries = 0; m_stream == nullptr; ++tries) {
        m_temporary = temporaryName(m_target);
        m_stream = native::CreateNew(m_temporary, exists);
        if (m_stream == nullptr && (!native::AlreadyExists() || tries == kMostNameTries))
            refuse(native::LastFailure());
    }
    if (exists)
        fs::permissions(m_temporary, existing.permissions(), error);
}

ReplacingWrite::~ReplacingWrite()
{
    giveUp();
}

void ReplacingWrite::write(std::string_view bytes)
{
    std::uint64_t taken = bytes.size();
    if (m_fault != nullptr)
        taken = std::min<std::uint64_t>(m_fault->accepted(m_file, m_written, bytes.size()), bytes.size());
    if (taken > 0 && std::fwrite(bytes.data(), 1, taken, m_stream) != taken)
        fail();
    m_written += taken;
    if (taken < bytes.size())
        fail();
}

void ReplacingWrite::commit()
{
    // The stream keeps small writes in memory and the system keeps them a while longer: a full
    // disk may only show now, while the write can still be given up.
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream) || !native::SyncToDisk(m_stream))
        fail();
    const int closed = std::fclose(m_stream);
    m_stream = nullptr;
    if (closed != 0 || !native::ReplaceWith(m_temporary, m_target))
        fail();
    m_temporary.clear();
}

void ReplacingWrite::giveUp()
{
    if (m_stream != nullptr) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temporary.empty()) {
        std::error_code ignored;
        fs::remove(m_temporary, ignored);
        m_temporary.clear();
    }
}

void ReplacingWrite::fail()
{
    giveUp();
    throw FormatError(messages::unableToWrite(Utf8Of(m_file)));
}

void WriteFileBytes(const fs::path &file, std::string_view bytes, WriteFault *fault)
{
    ReplacingWrite write(file, fault);
    write.write(bytes);
    write.commit();
}

} // namespace vornik::formats
