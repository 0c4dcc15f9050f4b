#include "tests/support/peers/stand_in_plc.h"

namespace tessaro {
namespace {

const QByteArray kStx = "\x02";
const QByteArray kEtx = "\x03";
const QByteArray kAck = "\x06";
const QByteArray kNak = "\x15";

constexpr int kFxFirstState = 0x1400; // counted in bits
constexpr int kFxRegisters = 0x4000;  // counted in bytes

QByteArray Digits(int number, int width)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(width, '0');
}

int Number(const QByteArray& text, qsizetype position, int width, int base = 16)
{
    return text.mid(position, width).toInt(nullptr, base);
}

QByteArray Sum(const QByteArray& text)
{
    int sum = 0;
    for (const char character : text)
        sum += static_cast<unsigned char>(character);
    return Digits(sum % 256, 2);
}

std::pair<char, int> FxBit(int bitAddress)
{
    if (bitAddress >= kFxFirstState)
        return {'S', bitAddress - kFxFirstState};
    return {'M', bitAddress};
}

} // namespace

StandInPlc::StandInPlc(PlcType type, Wire wire)
    : Peer(wire)
    , m_type(type)
{
    SwitchOn();
}

StandInPlc::~StandInPlc()
{
    SwitchOff();
}

int StandInPlc::Get(char area, int address)
{
    const std::lock_guard lock(m_memoryMutex);
    return At(area, address);
}

void StandInPlc::Set(char area, int address, int value)
{
    const std::lock_guard lock(m_memoryMutex);
    At(area, address) = value;
}

QByteArray StandInPlc::Answer(const QByteArray& request)
{
    if (m_type == PlcType::Fatek)
        return AnswerFatek(request);
    return m_type == PlcType::FxSerial ? AnswerFx(request) : AnswerFins(request);
}

// STX, station, command, count, area letter and decimal number, data, sum, ETX.
QByteArray StandInPlc::AnswerFatek(const QByteArray& request)
{
    if (request.size() < 15 || !request.startsWith(kStx + "01")
        || !request.endsWith(Sum(request.chopped(3)) + kEtx))
        return {};

    const int command = Number(request, 3, 2);
    const bool bits = command == 0x44 || command == 0x45;
    const bool writes = command == 0x45 || command == 0x47;
    const int count = Number(request, 5, 2) == 0 ? 256 : Number(request, 5, 2);
    const int width = bits ? 1 : 4;
    const int start = Number(request, 8, bits ? 4 : 5, 10);
    const QByteArray data = request.chopped(3).mid(bits ? 12 : 13);

    const bool legal = command >= 0x44 && command <= 0x47 && (bits || count <= 64)
        && data.size() == (writes ? count * width : 0);
    QByteArray reply = request.first(5) + (legal ? '0' : '4');
    for (int i = 0; legal && i < count; ++i) {
        if (writes)
            At(request[7], start + i) = Number(data, i * width, width);
        else
            reply += Digits(At(request[7], start + i), width);
    }
    return reply + Sum(reply) + kEtx;
}

// STX, command, address, byte count, data, ETX, sum.
QByteArray StandInPlc::AnswerFx(const QByteArray& request)
{
    if (request.size() < 10 || !request.startsWith(kStx)
        || !request.endsWith(kEtx + Sum(request.sliced(1).chopped(2))))
        return kNak;
    const QByteArray text = request.sliced(1).chopped(3);

    if (text.startsWith("E7") || text.startsWith("E8")) {
        m_memory[FxBit(Number(text, 2, 2) + 256 * Number(text, 4, 2))] = text[1] == '7';
        return kAck;
    }

    const int address = Number(text, 3, 4);
    const int count = Number(text, 7, 2);
    const QByteArray data = text.mid(9);
    if (text.startsWith("E00") && data.isEmpty()) {
        QByteArray reply;
        for (int i = 0; i < count; ++i)
            reply += Digits(FxByte(address + i), 2);
        return kStx + reply + kEtx + Sum(reply + kEtx);
    }
    if (text.startsWith("E10") && address >= kFxRegisters && count % 2 == 0
        && data.size() == 2 * count) {
        for (int i = 0; i < count / 2; ++i) {
            At('D', (address - kFxRegisters) / 2 + i) =
                Number(data, 4 * i, 2) + 256 * Number(data, 4 * i + 2, 2);
        }
        return kAck;
    }
    return kNak;
}

int StandInPlc::FxByte(int address)
{
    if (address >= kFxRegisters) {
        const int word = At('D', (address - kFxRegisters) / 2);
        return address % 2 == 0 ? word % 256 : word / 256;
    }
    int byte = 0;
    for (int bit = 0; bit < 8; ++bit)
        byte |= m_memory[FxBit(8 * address + bit)] << bit;
    return byte;
}

// Header of ten bytes, command, area code, word and bit address, count, data.
QByteArray StandInPlc::AnswerFins(const QByteArray& request)
{
    static const std::map<int, char> kWordAreas = {
        {0xB1, 'W'}, {0xB2, 'H'}, {0xB3, 'A'}, {0x82, 'D'}};
    static const std::map<int, char> kBitAreas = {
        {0x31, 'W'}, {0x32, 'H'}, {0x33, 'A'}, {0x02, 'D'}};

    const QByteArray text = request.toHex();
    const auto field = [&](int position, int size) { return Number(text, 2 * position, 2 * size); };
    if (request.size() < 18 || field(0, 1) != 0x80 || field(4, 1) != 1)
        return {};

    // The reply goes back the way the command came.
    QByteArray reply = "C00002" + text.mid(12, 6) + text.mid(6, 6) + text.mid(18, 6);
    const int command = field(10, 2);
    const int area = field(12, 1);
    const int start = field(13, 2);
    const int count = field(16, 2);

    if (command == 0x0101 && kWordAreas.contains(area) && request.size() == 18) {
        reply += "0000";
        for (int i = 0; i < count; ++i)
            reply += Digits(At(kWordAreas.at(area), start + i), 4);
    } else if (command == 0x0102 && kWordAreas.contains(area) && request.size() == 18 + 2 * count) {
        reply += "0000";
        for (int i = 0; i < count; ++i)
            At(kWordAreas.at(area), start + i) = field(18 + 2 * i, 2);
    } else if (command == 0x0102 && kBitAreas.contains(area) && request.size() == 19) {
        reply += "0000";
        int& word = At(kBitAreas.at(area), start);
        word = (word & ~(1 << field(15, 1))) | field(18, 1) << field(15, 1);
    } else {
        reply += "0401"; // undefined command
    }
    return QByteArray::fromHex(reply);
}

} // namespace tessaro
