// Reading a lab file, from any bytes. The reader must refuse what it cannot
// read with a reason and never fail in another way; what it reads must be
// written again into a file that reads back as the same lab, and the written
// file must be what writing that lab gives again (a save then an open then a
// save changes nothing).

#include "fuzz_check.h"
#include "lab/lab_state.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QByteArray const bytes(reinterpret_cast<char const*>(data), static_cast<qsizetype>(size));
    auto const reading = ReadLab(bytes);
    if (reading.outcome != LabReading::Outcome::Read) {
        FUZZ_CHECK(!reading.reason.isEmpty(), "a refused file of %zu bytes without a reason", size);
        FUZZ_CHECK(reading.lab.experiments.empty(), "a refused file of %zu bytes gave a lab", size);
        return 0;
    }
    FUZZ_CHECK(!bytes.isEmpty() || reading.lab.experiments.empty(), "an empty file gave experiments");
    auto const written = LabToJson(reading.lab);
    auto const again = ReadLab(written);
    FUZZ_CHECK(again.outcome == LabReading::Outcome::Read, "a written lab was refused: %s",
        again.reason.toUtf8().constData());
    FUZZ_CHECK(again.lab == reading.lab, "a written lab read back differently (%zu bytes in)", size);
    FUZZ_CHECK(LabToJson(again.lab) == written, "writing the lab read back changed the file");
    return 0;
}
