.pragma library

// The texts the number cells are tried with, as a user types them: 0, a negative zero, an exponent far beyond any
// bound, an exponent that makes a number with a decimal comma, and for each cell the ends of what it takes and one step
// past them. The pages that take one quantity take the same texts: the road traffic page and the calculator's traffic
// section, the road's admissible-values page and the calculator's admissible value. Each case is [text, taken].

// From one heavy vehicle a day, 2 % a year over 20 years (the cases change one of them): a traffic each case but the
// ones refused leaves within what the calculation takes.
var TRAFFIC_BEFORE = {
    "mja": "1",
    "rate": "2",
    "arithmetic": "2",
    "service": "20",
    "pl": "1000000"
};
var TRAFFIC = {
    "mja": [["0", false], ["-0", false], ["1e9", false], ["1,5e3", true], ["100000", true], ["100000,1", false]],
    "rate": [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["100", true], ["100,1", false], ["-99,9", true], ["-100", false]],
    // A declining arithmetic growth that empties the road before the end of the years gives no traffic.
    "arithmetic": [["-0", true], ["1,5e3", false], ["100", true], ["100,1", false], ["-9", true], ["-99,9", false]],
    "service": [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["1", true], ["0,9", false], ["100", true], ["100,1", false]],
    "pl": [["0", false], ["-0", false], ["1e9", true], ["1,5e3", true], ["1e10", true], ["1,01e10", false]]
};
// The inputs of the law of a free layer, as they were before each case.
var ADMISSIBLE_BEFORE = "2";
var ADMISSIBLE = {
    "cam": [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["10", true], ["10,01", false]],
    "ne": [["0", false], ["-0", false], ["1e9", true], ["1,5e3", true], ["1e11", true], ["1,01e11", false]],
    "epsi6": [["0", false], ["-0", false], ["1e9", true], ["1,5e3", true], ["0,001", true]],
    "munb": [["0", false], ["-0", false], ["1,5e3", true]],
    "edd": [["0", false], ["-0", false], ["1,5e3", true]],
    "etf": [["0", false], ["1,5e3", true]],
    "sh": [["0", true], ["-0", true], ["1,5e3", true], ["-0,001", false]],
    "sn": [["0", true], ["-0", true], ["1e9", true], ["-0,001", false]],
    "sigma6": [["0", false], ["-0", false], ["1,5e3", true]],
    "invkd": [["0", true], ["-0", true], ["1,5e3", true], ["-1", false]],
    "a": [["0", false], ["-0", false], ["1e9", true], ["1,5e3", true]],
    "b": [["0", false], ["-0", false], ["1,5e3", false], ["-0,001", true], ["-1e9", true]]
};

// The numbers of a message written with the other language's decimal mark: a point between digits in French, a
// comma between digits in English. What the message quotes (a text the user typed) is the user's own.
function foreignMarks(text, english) {
    var own = String(text).replace(/«[^»]*»/g, "").replace(/“[^”]*”/g, "");
    var found = own.match(english ? /\d+,\d+/g : /\d+\.\d+/g);
    return found === null ? [] : found;
}

// The numbers a text shown in French writes with a decimal point. What only names is left out: a file's address or
// name ("file:///…/sample-week.txt", "Projet_1.zmsp"), the program's version ("Vorel-Mirt 2.0"), a field as a file
// writes it ("z=0.10"), a dotted number of three parts or more; so is what the text quotes.
function pointMarks(text) {
    var own = String(text).replace(/«[^»]*»/g, "").replace(/“[^”]*”/g, "");
    own = own.replace(/\bfile:\S*/g, "").replace(/(^|\s)\/\S*/g, "$1").replace(/\S+\.[A-Za-z][A-Za-z0-9]{1,4}\b/g, "");
    own = own.replace(/([Vv]ersion|VOREL(-MIRT)?|Vorel(-Mirt)?)\s*\d+(\.\d+)*/g, "").replace(/\w=\d+\.\d+/g, "").replace(/\d+(\.\d+){2,}/g, "");
    var found = own.match(/\d+\.\d+/g);
    return found === null ? [] : found;
}

// A number as a page shows it in either language, read back: the French decimal comma as the point it stands for.
function shownNumber(text) {
    return Number(String(text).trim().replace(",", "."));
}
