// Reading a measurement record's file, from any bytes. The reader must not
// fail in any other way than leaving lines out as damaged; every row it
// keeps has the header's cells; reading the bytes in pieces, as a record
// reads a large file, finds the same rows and damaged lines as reading them
// at once; and no row is lost that a strict reader of RFC 4180 would read.
//
// The strict reader here is independent of the program's: it reads the
// header, then records with a cell for each of the header's, each ended by
// the header's line break (CRLF, or a bare line feed for a file saved with
// those), a quoted cell holding anything but a lone quote, and stops at the
// first record that is not so (a stray quote, a carriage return outside
// quotes, a zero byte, a blank line, a byte-order mark starting a line).
// The rows it read before that must be the first rows the program reads.
// That comparison is made for text that is valid UTF-8: how a broken
// sequence becomes replacement characters depends on where decoding stops,
// which the two readers choose differently.

#include "fuzz_check.h"
#include "report/csv.h"
#include "report/measurement_record.h"
#include "report/record_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Piece = std::pair<RecordPiece, std::pair<qsizetype, qsizetype>>;

std::vector<Piece> AtOnce(QByteArray const& bytes, RecordScanner& scanner)
{
    std::vector<Piece> pieces;
    scanner.Scan(bytes, 0, true, true, [&](RecordPiece kind, qsizetype start, qsizetype end) {
        pieces.push_back({ kind, { start, end } });
    });
    return pieces;
}

// As a record reads its file: pieces of `step` bytes, the bytes judged
// dropped before the next piece comes.
std::vector<Piece> InPieces(QByteArray const& bytes, qsizetype step)
{
    std::vector<Piece> pieces;
    RecordScanner scanner;
    QByteArray buffer;
    qsizetype base = 0, at = 0;
    for (;;) {
        qsizetype const have = base + buffer.size();
        buffer += bytes.mid(have, step);
        bool const final = base + buffer.size() >= bytes.size();
        at = scanner.Scan(buffer, at, base == 0, final, [&](RecordPiece kind, qsizetype start, qsizetype end) {
            pieces.push_back({ kind, { base + start, base + end } });
        });
        if (final)
            return pieces;
        buffer.remove(0, at);
        base += at;
        at = 0;
    }
}

struct StrictReader {
    QByteArray const& bytes;
    qsizetype at { 0 };

    // One record's cells, or nothing where it is not strict; lineBreak is
    // the record's ending: "\r\n", "\n", or empty at the end of the bytes.
    std::optional<std::vector<QByteArray>> Record(QByteArray& lineBreak)
    {
        std::vector<QByteArray> cells;
        qsizetype const size = bytes.size();
        if (at + 3 <= size && bytes.mid(at, 3) == kUtf8ByteOrderMark)
            return std::nullopt;
        for (;;) {
            QByteArray cell;
            if (at < size && bytes[at] == '"') {
                for (++at;; ++at) {
                    if (at >= size)
                        return std::nullopt;
                    if (bytes[at] == '"') {
                        if (at + 1 < size && bytes[at + 1] == '"') {
                            cell += '"';
                            ++at;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    if (bytes[at] == '\0')
                        return std::nullopt;
                    cell += bytes[at];
                }
                cells.push_back(cell);
            } else {
                while (at < size && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n') {
                    if (bytes[at] == '"' || bytes[at] == '\0')
                        return std::nullopt;
                    cell += bytes[at++];
                }
                cells.push_back(cell);
            }
            if (at >= size) {
                lineBreak.clear();
                return cells;
            }
            if (bytes[at] == ',') {
                ++at;
                continue;
            }
            if (bytes[at] == '\n') {
                lineBreak = "\n";
                ++at;
                return cells;
            }
            if (bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n') {
                lineBreak = "\r\n";
                at += 2;
                return cells;
            }
            return std::nullopt;
        }
    }
};

QStringList Texts(std::vector<QByteArray> const& cells)
{
    QStringList texts;
    for (auto const& cell : cells) {
        // A cell may start with a byte-order mark, which is text there.
        QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
        texts << SpreadsheetText(decode(cell));
    }
    return texts;
}

// The rows a strict reader reads before its first record that is not strict.
std::vector<QStringList> StrictRows(QByteArray const& bytes)
{
    std::vector<QStringList> rows;
    StrictReader reader { bytes };
    if (bytes.startsWith(kUtf8ByteOrderMark))
        reader.at = 3;
    QByteArray headerBreak;
    auto const header = reader.Record(headerBreak);
    if (!header || header->size() < 2 || headerBreak.isEmpty())
        return rows;
    for (;;) {
        QByteArray lineBreak;
        auto const record = reader.Record(lineBreak);
        if (!record || record->size() != header->size() || lineBreak != headerBreak)
            return rows;
        rows.push_back(Texts(*record));
    }
}

std::string Shown(QStringList const& cells) { return cells.join(QStringLiteral(" | ")).toStdString(); }

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QByteArray const bytes(reinterpret_cast<char const*>(data), qsizetype(size));
    auto const contents = ParseRecord(bytes);
    FUZZ_CHECK(contents.damagedRows >= 0, "%d damaged", contents.damagedRows);
    for (auto const& row : contents.rows)
        FUZZ_CHECK(row.texts.size() == contents.columns.size(), "a row of %lld texts under %lld columns",
            static_cast<long long>(row.texts.size()), static_cast<long long>(contents.columns.size()));

    RecordScanner whole;
    auto const atOnce = AtOnce(bytes, whole);
    for (qsizetype const step : { qsizetype(1), qsizetype(7), qsizetype(1) + bytes.size() / 3 }) {
        auto const pieces = InPieces(bytes, step);
        FUZZ_CHECK(pieces == atOnce, "read in pieces of %lld bytes: %zu pieces, at once %zu",
            static_cast<long long>(step), pieces.size(), atOnce.size());
    }

    if (QString::fromUtf8(bytes).toUtf8() != bytes)
        return 0;
    auto const strict = StrictRows(bytes);
    FUZZ_CHECK(strict.size() <= contents.rows.size(), "the strict reader reads %zu rows, the record %zu", strict.size(),
        contents.rows.size());
    for (std::size_t i = 0; i < strict.size(); ++i)
        FUZZ_CHECK(contents.rows[i].Line() == strict[i], "row %zu: the strict reader reads %s, the record %s", i,
            Shown(strict[i]).c_str(), Shown(contents.rows[i].Line()).c_str());
    return 0;
}
