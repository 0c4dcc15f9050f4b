#pragma once

#include "common/ladder/checker.h"
#include "common/visuals/control_manager.h"
#include "runner/app/ladder/run_script.h"
#include "runner/comm/communication.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro::runner {

/// Runs page scripts on an internal memory of its own.
class LadderRun : public testing::Test {
protected:
    ~LadderRun() override { GetControlManager().Clear(); }

    /// Nothing when a step is not valid.
    template <typename... Steps>
    std::optional<LdRunScript> Compile(Steps... steps)
    {
        const LdCheckerForPage checker(m_dataSet);
        LdPage script;
        script.checker = &checker;
        (script.steps.push_back(std::move(steps)), ...);
        if (!ValidateLdPage(script))
            return std::nullopt;
        return CompilePageLadder(script, m_communication, MonitorScope::Page);
    }

    /// One scan of a function box that has power; false when the line is not valid.
    bool Execute(const QString& line)
    {
        std::optional<LdRunScript> script = Compile(MakeRung("1", LdElementType::Function, line));
        if (script)
            script->RunLadderScan();
        return script.has_value();
    }

    void SetWord(int word, std::uint16_t value)
    {
        m_communication.WriteVariable(Internal(word), DataValue::Word(value));
    }
    void SetBit(int word, int bit, bool on)
    {
        m_communication.WriteVariable(Internal(word, bit), DataValue::Bit(on));
    }
    int Word(int word) const
    {
        return m_communication.CreateVariable(Internal(word), BitAccess::No, MonitorScope::Page)
            ->Read16()
            .value();
    }
    bool Bit(int word, int bit) const
    {
        return m_communication
            .CreateVariable(Internal(word, bit), BitAccess::Yes, MonitorScope::Page)
            ->ReadBit()
            .value();
    }

    static PlcAddress Internal(int word, std::int16_t bit = PlcAddress::kNone)
    {
        return {.area = "D", .address = word, .bit = bit};
    }

    Communication m_communication;
    DataSet m_dataSet;
};

} // namespace tessaro::runner
