#include "runner/comm/devices/serial_line.h"

#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <map>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <termios.h>
#include <unistd.h>

namespace tessaro::runner {
namespace {

constexpr tcflag_t kCharacterFormat = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;

bool IsPseudoTerminal(int descriptor)
{
    struct statfs fileSystem {};
    return ::fstatfs(descriptor, &fileSystem) == 0 && fileSystem.f_type == DEVPTS_SUPER_MAGIC;
}

bool SetUpLine(int descriptor, tcflag_t flags)
{
    // A pseudo-terminal frames no characters, and refuses to pretend that it does.
    if (IsPseudoTerminal(descriptor))
        flags = (flags & ~kCharacterFormat) | CS8;

    termios line{};
    line.c_cflag = flags | CREAD | CLOCAL;
    line.c_iflag = flags & PARENB ? INPCK : 0;
    line.c_cc[VMIN] = 1;
    if (::cfsetspeed(&line, flags & CBAUD) != 0 || ::tcsetattr(descriptor, TCSANOW, &line) != 0)
        return false;

    // That call succeeds as soon as the driver has taken any one of the settings.
    return ::tcgetattr(descriptor, &line) == 0
        && (line.c_cflag & (kCharacterFormat | CBAUD)) == flags
        && ::tcflush(descriptor, TCIOFLUSH) == 0;
}

} // namespace

QString SerialPortPath(int port)
{
    // A link whose adapter is unplugged must not let another port take its place.
    const QFileInfo named(GetProgramDir() + u"COM%1"_s.arg(port));
    if (named.exists() || named.isSymLink())
        return named.filePath();
    return u"/dev/ttyS%1"_s.arg(qint64{port} - 1);
}

std::optional<unsigned> SerialControlFlags(const SerialPort_Adapter& settings)
{
    static const std::map<int, tcflag_t> kSpeeds = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},
        {19200, B19200}, {38400, B38400}, {115200, B115200},
    };
    static const std::map<ParityFlag, tcflag_t> kParities = {
        {ParityFlag::None, 0},
        {ParityFlag::Odd, PARENB | PARODD},
        {ParityFlag::Even, PARENB},
        {ParityFlag::Mark, PARENB | CMSPAR | PARODD},
        {ParityFlag::Space, PARENB | CMSPAR},
    };
    static const std::map<DataBitsFlag, tcflag_t> kSizes = {
        {DataBitsFlag::Five, CS5},
        {DataBitsFlag::Six, CS6},
        {DataBitsFlag::Seven, CS7},
        {DataBitsFlag::Eight, CS8},
    };
    // A UART has one switch for a longer stop: a bit and a half after five data bits, else two.
    static const std::map<StopBitsFlag, tcflag_t> kStops = {
        {StopBitsFlag::One, 0},
        {StopBitsFlag::OneAndAHalf, CSTOPB},
        {StopBitsFlag::Two, CSTOPB},
    };

    const std::optional<int> rate = BaudFlagToRate(settings.baud);
    if (!rate || !kParities.contains(settings.parity) || !kSizes.contains(settings.dataBits)
        || !kStops.contains(settings.stopBits))
        return std::nullopt;
    return kSpeeds.at(*rate) | kParities.at(settings.parity) | kSizes.at(settings.dataBits)
        | kStops.at(settings.stopBits);
}

std::optional<std::chrono::microseconds> CharacterTime(const SerialPort_Adapter& settings)
{
    static const std::map<DataBitsFlag, int> kDataBits = {
        {DataBitsFlag::Five, 5},
        {DataBitsFlag::Six, 6},
        {DataBitsFlag::Seven, 7},
        {DataBitsFlag::Eight, 8},
    };
    static const std::map<StopBitsFlag, double> kStopBits = {
        {StopBitsFlag::One, 1},
        {StopBitsFlag::OneAndAHalf, 1.5},
        {StopBitsFlag::Two, 2},
    };
    const std::optional<int> rate = BaudFlagToRate(settings.baud);
    if (!rate || !kDataBits.contains(settings.dataBits) || !kStopBits.contains(settings.stopBits))
        return std::nullopt;
    const double bits = 1 + kDataBits.at(settings.dataBits)
        + (settings.parity == ParityFlag::None ? 0 : 1) + kStopBits.at(settings.stopBits);
    return std::chrono::microseconds(std::lround(bits * 1e6 / *rate));
}

std::optional<int> OpenSerialLine(const SerialPort_Adapter& settings)
{
    const std::optional<unsigned> flags = SerialControlFlags(settings);
    if (!flags)
        return std::nullopt;
    const int descriptor = ::open(QFile::encodeName(SerialPortPath(settings.port)).constData(),
                                  O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !SetUpLine(descriptor, *flags)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return descriptor;
}

} // namespace tessaro::runner
