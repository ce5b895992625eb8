.pragma library

// The notice of files that did not reach the computer, kept free of windows
// so its rules can be checked from a table. Failures that come while the
// notice is up join it: a burst over twelve cameras makes one message.

// Lines kept before the notice only counts the rest: every picture of
// bursts over twelve cameras is named, and the notice stays bounded.
var shownLines = 2000

function newNotice() {
    return { lines: [], more: 0 }
}

// Adds in place: the lines already there are neither copied nor built
// again, so a flood of failures costs each line once.
function add(notice, line) {
    if (notice.lines.length < shownLines)
        notice.lines.push(line)
    else
        notice.more += 1
    return notice
}

// "%1".."%9" of `template` replaced in one pass, so a camera name or path
// holding "%2" is shown as it is.
function fill(template, values) {
    return template.replace(/%([1-9])/g, function (whole, n) {
        var i = Number(n) - 1
        return i < values.length ? String(values[i]) : whole
    })
}

// The line that counts the `more` lines not shown, "" while each is.
function moreLine(more, moreTemplate) {
    return more > 0 ? fill(moreTemplate, [more]) : ""
}

// Plain text: camera names and paths are shown as they are.
function text(notice, intro, moreTemplate) {
    var parts = [intro].concat(notice.lines)
    if (notice.more > 0)
        parts.push(moreLine(notice.more, moreTemplate))
    return parts.join("\n")
}
