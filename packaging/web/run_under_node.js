// node run_under_node.js PROGRAM.js [ARGUMENT...]
//
// Qt links a WebAssembly program as a module that only defines its start
// function, createQtAppInstance, for a page to call. This calls it, with the
// arguments, and ends with the program's exit status.
"use strict";
const path = require("path");

const createQtAppInstance = require(path.resolve(process.argv[2]));
createQtAppInstance({ arguments: process.argv.slice(3) }).catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
