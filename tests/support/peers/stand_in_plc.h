#pragma once

#include "tests/support/peers/peer.h"

#include <map>

namespace tessaro {

/// A Fatek, FX or Omron PLC that knows just the commands for reading and writing memory. It is
/// written from the makers' frame layouts and shares nothing with Runner's protocols. Its areas go
/// by their letters, and start as zeros.
class StandInPlc final : public Peer {
public:
    StandInPlc(PlcType type, Wire wire);
    ~StandInPlc() override;

    int Get(char area, int address) override;
    void Set(char area, int address, int value) override;

private:
    QByteArray Answer(const QByteArray& request) override;
    QByteArray AnswerFatek(const QByteArray& request);
    QByteArray AnswerFx(const QByteArray& request);
    QByteArray AnswerFins(const QByteArray& request);
    int FxByte(int address);

    int& At(char area, int address) { return m_memory[{area, address}]; }

    PlcType m_type;
    std::map<std::pair<char, int>, int> m_memory;
};

} // namespace tessaro
