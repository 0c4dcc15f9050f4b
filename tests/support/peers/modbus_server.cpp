#include "tests/support/peers/modbus_server.h"

#include <modbus.h>

#include <array>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaro {

// The library serves one end of a socket pair, and the peer carries the bytes to and from the
// other. So its replies can be logged, held back and tampered with.
struct ModbusServer::Library {
    std::unique_ptr<modbus_t, decltype(&modbus_free)> context{nullptr, modbus_free};
    std::unique_ptr<modbus_mapping_t, decltype(&modbus_mapping_free)> memory{nullptr,
                                                                             modbus_mapping_free};
    Descriptor serverEnd;
    Descriptor wireEnd;
};

ModbusServer::ModbusServer(Wire wire, int size)
    : Peer(wire)
    , m_library(std::make_unique<Library>())
{
    std::array<int, 2> ends{};
    Checked(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()));
    m_library->serverEnd = Descriptor(ends[0]);
    m_library->wireEnd = Descriptor(ends[1]);

    m_library->memory.reset(modbus_mapping_new(size, 0, size, 0));
    m_library->context.reset(wire == Wire::Serial ? modbus_new_rtu("pair", 9600, 'N', 8, 1)
                                                  : modbus_new_tcp("127.0.0.1", 0));
    Checked(modbus_set_slave(m_library->context.get(), 1));
    Checked(modbus_set_socket(m_library->context.get(), ends[0]));
    SwitchOn();
}

ModbusServer::~ModbusServer()
{
    SwitchOff();
}

int ModbusServer::Get(char area, int address)
{
    const std::lock_guard lock(m_memoryMutex);
    const modbus_mapping_t& memory = *m_library->memory;
    return area == kCoils ? memory.tab_bits[address] : memory.tab_registers[address];
}

void ModbusServer::Set(char area, int address, int value)
{
    const std::lock_guard lock(m_memoryMutex);
    if (area == kCoils)
        m_library->memory->tab_bits[address] = value != 0;
    else
        m_library->memory->tab_registers[address] = static_cast<std::uint16_t>(value);
}

QByteArray ModbusServer::Answer(const QByteArray& request)
{
    const int wireEnd = m_library->wireEnd.Get();
    Checked(static_cast<int>(::write(wireEnd, request.constData(), request.size())));

    int unread = 0;
    while (::ioctl(m_library->serverEnd.Get(), FIONREAD, &unread) == 0 && unread > 0) {
        std::array<std::uint8_t, MODBUS_MAX_ADU_LENGTH> query{};
        const int size = modbus_receive(m_library->context.get(), query.data());
        if (size > 0)
            modbus_reply(m_library->context.get(), query.data(), size, m_library->memory.get());
    }

    std::array<char, 4096> reply{};
    const ssize_t size = ::read(wireEnd, reply.data(), reply.size());
    return size > 0 ? QByteArray(reply.data(), size) : QByteArray();
}

} // namespace tessaro
