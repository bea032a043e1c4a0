// Writes the practice table's looks: looks/1 (what the table draws by
// default), looks/2 (the second look), looks/3 (the look a browser draws
// in fonts) and looks/4 to 8 (look 3 in other fonts), or under the folder given.
#include <cstdio>
#include <string>

#include "sim/TableLook.h"
#include "tools/looks/FontLooks.h"
#include "tools/looks/SecondLook.h"
#include "tools/looks/ThirdLook.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "looks";
    std::string problem;
    for (const auto& [name, look] : {std::pair{"1", FirstLook()}, std::pair{"2", SecondLook()}, std::pair{"3", ThirdLook()}}) {
        if (const std::string fault = LookProblem(look); !fault.empty()) {
            std::fprintf(stderr, "draw-looks: look %s: %s\n", name, fault.c_str());
            return 1;
        }
        if (!WriteTableLook(folder + "/" + name, look, problem)) {
            std::fprintf(stderr, "draw-looks: %s\n", problem.c_str());
            return 1;
        }
    }
    const TableLook third = ThirdLook();
    for (const FontLook& font : FontLooks()) {
        if (!WriteLikeLook(folder + "/" + font.name, "3", third, font.look, problem)) {
            std::fprintf(stderr, "draw-looks: %s\n", problem.c_str());
            return 1;
        }
    }
    std::printf("draw-looks: wrote looks 1 to 8 under %s\n", folder.c_str());
    return 0;
}
