// The browser tests' hook (the test build only): window.ggpRunScript(script, options) runs
// a script as `./game run --script` does, inside the page, and resolves to
// {status, log, files: {name: Uint8Array}}. The page's own game stops for good at the first
// run. Sound calls are counted in window.ggpAudioCalls, the share in window.ggpLastDownload.
'use strict';

Module.ggpTest = true;
window.ggpAudioCalls = [];
window.ggpLastDownload = null;

(function () {
  let runs = 0;

  function readFiles(dir) {
    const files = {};
    for (const name of Module.FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      if (Module.FS.isFile(Module.FS.stat(path).mode)) files[name] = Module.FS.readFile(path);
    }
    return files;
  }

  window.ggpRunScript = function (script, options) {
    const o = Object.assign({size: '640x1136', lang: 'en', seed: 1, start: '', girl: 1}, options || {});
    return GGPPage.enter(function () {
      GGPPage.stop();
      const dir = '/tmp/ggp-run-' + (++runs);
      Module.FS.mkdirTree(dir + '/out');
      Module.FS.writeFile(dir + '/script.txt', String(script));
      const args = ['--script', dir + '/script.txt', '--log', dir + '/log.jsonl', '--out', dir + '/out',
                    '--size', String(o.size), '--lang', String(o.lang), '--seed', String(o.seed)];
      if (o.start) args.push('--start', String(o.start), '--girl', String(o.girl));
      return Module.ccall('ggp_run_script', 'number', ['string'], [args.join('\n')], {async: true})
          .then(function (status) {
            let log = '';
            try {
              log = Module.FS.readFile(dir + '/log.jsonl', {encoding: 'utf8'});
            } catch (e) {
            }
            return {status: status, log: log, files: readFiles(dir + '/out')};
          });
    });
  };
})();
