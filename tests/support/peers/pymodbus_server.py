"""Serves Modbus ASCII as station 1 on the serial port named, until its input ends.

An input line "AREA ADDRESS [VALUE]" sets a coil (C) or a register (R), and prints what it holds.
"""

import asyncio
import logging
import sys

from pymodbus.datastore import ModbusServerContext, ModbusSlaveContext
from pymodbus.framer.ascii_framer import ModbusAsciiFramer
from pymodbus.server.async_io import ModbusSerialServer

FUNCTIONS = {"C": 1, "R": 3}


async def main(port):
    memory = ModbusSlaveContext(zero_mode=True)
    stations = ModbusServerContext({1: memory}, single=False)
    server = ModbusSerialServer(stations, ModbusAsciiFramer, port=port)
    await server.start()
    if server.transport is None:
        sys.exit(f"cannot open {port}")
    print("ready", flush=True)

    while line := await asyncio.to_thread(sys.stdin.readline):
        area, address, *value = line.split()
        if value:
            memory.setValues(FUNCTIONS[area], int(address), [int(value[0])])
        print(int(memory.getValues(FUNCTIONS[area], int(address))[0]), flush=True)

    logging.disable()  # pymodbus reports its own orderly end as an error


asyncio.run(main(sys.argv[1]))
