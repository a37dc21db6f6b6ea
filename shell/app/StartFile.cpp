#include "shell/app/StartFile.h"

#include "core/game/LevelLoading.h"
#include "shell/app/CommandTable.h"

#include <system_error>

void openStartFile(CommandContext& context, const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    openLevelFile(context.session, context.host, context.textHost, (ec ? file : full).string());
}
