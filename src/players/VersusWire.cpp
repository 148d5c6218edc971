/*
 * Packs the messages of a versus match into bytes and unpacks them again, checking what comes in.
 * Encode picks the layout by what the variant holds; Decode picks it by the first byte and settles
 * the length before Reader goes further, since Reader has no bounds of its own. Fields carry no
 * tags, so both directions must keep the same order and widths. An event's values are also held to
 * kRanges, and a refused packet gives nothing, with the reason in `why`.
 */
#include "players/VersusWire.h"

#include <cmath>
#include <cstring>

namespace hf::wire {
namespace {
// These numbers are the first byte of each packet, so changing one breaks the exchange with a peer
// that uses the old one.
enum Type : std::uint8_t { kHello = 1, kRefusal = 2, kEvent = 3 };
// Type, version, mode and seed: 8 bytes in all, and Decode accepts no other length.
constexpr std::size_t kHelloSize = 1 + 2 + 1 + 4;
constexpr std::size_t kRefusalSize = 1 + 2;
// type, kind, 6 floats, fireMode, clean, bonus, toast, 3 ints, text length; then the text.
constexpr std::size_t kEventFixedSize = 1 + 1 + 6 * 4 + 4 + 3 * 4 + 1;

class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) { Raw(v, 2); }
    void U32(std::uint32_t v) { Raw(v, 4); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Sends the float's own bits, so the value comes back exactly; memcpy reads them without
    // breaking the aliasing rules.
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    std::vector<std::uint8_t> out;

private:
    // Lowest byte first, whatever the machine's own order: 0x0102 with n = 2 goes out as 02 01.
    void Raw(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

// Reads within the packet only: the caller has checked the length first.
class Reader {
public:
    explicit Reader(const std::uint8_t* p) : p_(p) {}
    std::uint8_t U8() { return *p_++; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Raw(2)); }
    std::uint32_t U32() { return Raw(4); }
    // Negative numbers survive the trip through unsigned: -1 travels as four FF bytes and is -1
    // again here.
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() {
        const std::uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    const std::uint8_t* here() const { return p_; }

private:
    // Undoes Writer::Raw: 02 01 gives 0x02 | 0x01 << 8 = 0x0102. The cast keeps the shift unsigned
    // when a high byte lands in the top bits.
    std::uint32_t Raw(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(*p_++) << (8 * i);
        return v;
    }
    const std::uint8_t* p_;
};

// Both ends are allowed; NaN and the infinities are refused.
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
// A message's text is a key of the game's catalogues: letters, digits and a few marks, no controls.
bool PlainText(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// Writes every field whatever the kind, so the fixed part has one layout and fields a kind does
// not use go out with their defaults. Whether values are in range is judged by DecodeEvent on the
// receiving side.
void EncodeEvent(Writer& w, const VersusEvent& e) {
    w.U8(kEvent);
    w.U8(static_cast<std::uint8_t>(e.kind));
    for (float f : {e.angle, e.distance, e.size, e.direction, e.levelCounter, 0.0f}) w.F32(f);
    w.U8(static_cast<std::uint8_t>(e.fireMode));
    w.U8(e.clean ? 1 : 0);
    w.U8(static_cast<std::uint8_t>(e.bonus));
    w.U8(e.toast ? 1 : 0);
    w.I32(e.point);
    w.I32(e.score);
    w.I32(e.level);
    // A longer text is cut, not refused. The length travels in one byte, so textMax must not go
    // above 255.
    const std::size_t n = std::min(e.text.size(), kRanges.textMax);
    w.U8(static_cast<std::uint8_t>(n));
    w.out.insert(w.out.end(), e.text.begin(), e.text.begin() + static_cast<std::ptrdiff_t>(n));
}

std::optional<Message> DecodeEvent(const std::uint8_t* bytes, std::size_t size, std::string& why) {
    // The fixed part is 43 bytes, counting the type; with that many present, all reads up to the
    // text length stay inside the packet.
    if (size < kEventFixedSize) return why = "an event of " + std::to_string(size) + " bytes is too short", std::nullopt;
    Reader r(bytes + 1);
    VersusEvent e;
    const std::uint8_t kind = r.U8();
    // Tested before the cast, so e.kind holds a named kind. Done is the bound: a kind added after
    // it is refused until this line changes.
    if (kind > static_cast<std::uint8_t>(VersusEvent::Kind::Done)) return why = "unknown event kind " + std::to_string(kind), std::nullopt;
    e.kind = static_cast<VersusEvent::Kind>(kind);
    e.angle = r.F32();
    e.distance = r.F32();
    e.size = r.F32();
    e.direction = r.F32();
    e.levelCounter = r.F32();
    // Kept for a later field: zero bits now (a -0.0 would not come back as it was sent).
    const std::uint32_t spare = r.U32();
    // Declarators are evaluated left to right, so this matches the order EncodeEvent writes. The
    // raw bytes are kept until their ranges have been checked.
    const std::uint8_t fireMode = r.U8(), clean = r.U8(), bonus = r.U8(), toast = r.U8();
    e.point = r.I32();
    e.score = r.I32();
    e.level = r.I32();
    const std::size_t textSize = r.U8();
    // Must come before the text is copied, as textSize is the packet's own claim. A text of 5
    // needs exactly 48 bytes; spare bytes at the end are refused too.
    if (size != kEventFixedSize + textSize) return why = "an event's length does not match its text", std::nullopt;
    e.text.assign(reinterpret_cast<const char*>(r.here()), textSize);
    // From here on the ranges apply to every kind, so a Place with a bad throw size is refused as
    // well.
    if (!Within(e.angle, 0.0f, kRanges.angleMax) || !Within(e.distance, 0.0f, kRanges.distanceMax))
        return why = "a spot out of range", std::nullopt;
    if (!Within(e.size, -kRanges.throwMax, kRanges.throwMax) || !Within(e.direction, -kRanges.throwMax, kRanges.throwMax))
        return why = "a throw out of range", std::nullopt;
    if (!Within(e.levelCounter, 0.0f, kRanges.levelCounterMax) || spare != 0) return why = "an energy out of range", std::nullopt;
    if (fireMode > kRanges.fireModeMax || clean > 1 || toast > 1 || bonus > static_cast<std::uint8_t>(GameBonus::FactoryX6))
        return why = "a flag out of range", std::nullopt;
    if (!Within(e.point, 0, kRanges.pointMax) || !Within(e.score, 0, kRanges.scoreMax) || !Within(e.level, 0, kRanges.levelMax))
        return why = "a count out of range", std::nullopt;
    if (textSize > kRanges.textMax || !PlainText(e.text)) return why = "a message's text is not plain", std::nullopt;
    e.fireMode = fireMode;
    e.clean = clean == 1;
    e.toast = toast == 1;
    e.bonus = static_cast<GameBonus>(bonus);
    return e;
}
}  // namespace

// The last branch takes anything else to be an event, and std::get throws if it is not: a new
// message type needs its own branch.
std::vector<std::uint8_t> Encode(const Message& message) {
    Writer w;
    if (const auto* h = std::get_if<Hello>(&message)) {
        w.U8(kHello);
        w.U16(h->version);
        w.U8(h->mode);
        w.U32(h->seed);
    } else if (const auto* r = std::get_if<Refusal>(&message)) {
        w.U8(kRefusal);
        w.U16(r->version);
    } else {
        EncodeEvent(w, std::get<VersusEvent>(message));
    }
    return w.out;
}

std::optional<Message> Decode(const std::uint8_t* bytes, std::size_t size, std::string& why) {
    // Comes first because the switch reads bytes[0]. A packet of one byte passes here and is
    // refused by the length checks below.
    if (size == 0 || !bytes) return why = "an empty packet", std::nullopt;
    Reader r(bytes + 1);
    switch (bytes[0]) {
        case kHello: {
            if (size != kHelloSize) return why = "a hello of " + std::to_string(size) + " bytes", std::nullopt;
            Hello h;
            // Version, mode and seed are handed on as read; judging them is left to the caller.
            h.version = r.U16();
            h.mode = r.U8();
            h.seed = r.U32();
            return h;
        }
        case kRefusal: {
            if (size != kRefusalSize) return why = "a refusal of " + std::to_string(size) + " bytes", std::nullopt;
            Refusal f;
            f.version = r.U16();
            return f;
        }
        case kEvent: return DecodeEvent(bytes, size, why);
        default: return why = "unknown message type " + std::to_string(bytes[0]), std::nullopt;
    }
}

}  // namespace hf::wire
