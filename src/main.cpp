/*
 * Runs the program through RunProgram, giving it a blocking sleep in milliseconds.
 */
#include "app/Startup.h"

#include <chrono>
#include <thread>

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}
