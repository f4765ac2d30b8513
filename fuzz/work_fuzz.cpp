// Reads arbitrary bytes as a work file: the lines, every field of the shared
// state, the texts and the pictures. Beyond crashes, leaks and undefined
// behaviour it stops on a reader that lets through anything but a Fault, and
// on a state it accepted that does not write, read and write again to the
// same bytes.

#include "work/StateWork.h"
#include "work/WorkText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    auto state = std::make_unique<AppState>();
    try {
        work::Reader r(bytes);
        for (const QString& key : r.keys()) {
            if (key.startsWith(QLatin1String("state.")))
                continue;
            const QByteArray v = r.raw(key);
            try {
                if (v.startsWith("png:"))
                    r.image(key, QSize(4, 4));
                else if (v.startsWith('"'))
                    r.text(key);
                else
                    r.numbers(key, 1000);
            } catch (const work::Fault&) {
            }
        }
        work::readState(r, *state);
    } catch (const work::Fault&) {
        return 0;
    }
    // What was accepted writes, reads and writes again the same.
    work::Writer first;
    work::writeState(*state, first);
    const QByteArray once = first.finish();
    auto again = std::make_unique<AppState>();
    try {
        work::Reader r(once);
        work::readState(r, *again);
    } catch (const work::Fault& f) {
        std::fprintf(stderr, "a state written could not be read: %s\n", f.what());
        std::abort();
    }
    work::Writer second;
    work::writeState(*again, second);
    if (second.finish() != once) {
        std::fprintf(stderr, "a state read back writes other bytes\n");
        std::abort();
    }
    return 0;
}
