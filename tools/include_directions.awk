# Fails on every include under src/ that points the wrong way.
# The right way is app -> content -> game modules -> platform.

function folders(path, depth,    parts) {
    split(path, parts, "/")
    return depth == 1 ? parts[1] : parts[1] "/" parts[2]
}

function projectFault(file, header,    from, to) {
    from = folders(file, 1)
    to = folders(header, 1)
    if (header !~ /\// || header ~ /\.\.\//)
        return "includes are spelled from src/"
    if (to ~ /^(tools|tests|server|support|benchmarks)$/)
        return "the game includes nothing from outside src/"
    if (from == "platform" && to != "platform")
        return "the platform knows nothing of the game"
    if (to == "app" && from != "app")
        return "nothing includes app/"
    if (from == "app" || from == "content")
        return ""
    if (to == "content")
        return "game modules reach content through wired fields or resource paths"
    if (from == "endless" && to == "campaign")
        return "the endless mode includes nothing of the campaign"
    if (header ~ /^campaign\/chapter/ && folders(header, 2) != folders(file, 2))
        return "only content/ and app/ include a chapter from outside it"
    return ""
}

# Standard headers have neither a folder nor an extension.
function libraryFault(file, header) {
    if (file ~ /^platform\/.*\.h$/ && file !~ /\/detail\// && header ~ /[.\/]/ &&
        header !~ /^(glm|fmt)\//)
        return "the platform's public headers show no library but GLM and fmt"
    return ""
}

/^#include ["<]/ {
    file = FILENAME
    sub(/^src\//, "", file)
    header = substr($2, 2, length($2) - 2)
    fault = $2 ~ /^"/ ? projectFault(file, header) : libraryFault(file, header)
    if (fault != "") {
        printf "%s:%d: %s: %s\n", FILENAME, FNR, header, fault
        failed = 1
    }
}

END { exit failed }
