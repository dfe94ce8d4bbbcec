// zorban-script: compiles stage scripts from text and turns them back into text.
#include <iostream>
#include <string>
#include <vector>

#include "stage_script/script_tool.h"

int main(int argc, char** argv) {
    using namespace tools;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args == std::vector<std::string>{"--version"}) {
        std::cout << "zorban-script " << ZORBAN_VERSION << "\n";
        return 0;
    }
    return stage_script::RunScriptTool(args, std::cout, std::cerr);
}
