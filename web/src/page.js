// The page's start: the core is loaded, then every view is shown from the session's state. Each click goes one way:
// a session command in the core, then the views drawn again from the state it leaves.
import { applyLabels, onLanguageChange, setLanguage, currentLanguage, t } from './language.js';
import { PageError, fetchBundle, hasWebAssembly, importCoreApi, openCoreWith } from './core-loader.js';
import { byId } from './dom.js';
import { Session } from './session.js';
import { enableSharing, followAddress } from './address.js';
import { openFirstSelection } from './first-selection.js';
import { createViews } from './views/all.js';

function showNotice(text, kind = 'info') {
  const notice = byId('notice');
  notice.textContent = text.replaceAll('\r', '\n');  // the model breaks its lines with "\r", as the desktop's do
  notice.dataset.kind = kind;
  // The model's refusals are in its own language, whatever the page's.
  if (kind === 'refusal') notice.lang = 'zh-CN';
  else notice.removeAttribute('lang');
  notice.hidden = !text;
}

async function start() {
  applyLabels(document);
  byId('language').addEventListener('click', () => setLanguage(currentLanguage() === 'en' ? 'zh' : 'en'));
  if (!hasWebAssembly()) {
    showNotice(t('noWebAssembly'), 'error');
    return;
  }
  showNotice(t('loading'));
  try {
    const [bytes, api] = await Promise.all([fetchBundle(), importCoreApi()]);
    const core = await openCoreWith(api, bytes);
    const session = new Session(core, bytes, showNotice);
    createViews(session);
    byId('page').hidden = false;
    showNotice('');
    onLanguageChange(() => session.redraw());
    enableSharing(session);
    // One drawing of the page before its first figures: the code's build, or else the model's first selection (after a
    // refused code too, whose message stays).
    const openAddress = followAddress(session);
    if (!openAddress()) {
      openFirstSelection(session);
      session.redraw();
    }
    document.body.dataset.ready = 'true';
    performance.mark('first-figures');  // what the speed benchmark reads
  } catch (error) {
    showNotice(error instanceof PageError ? error.message : `${t('unexpected')} ${error?.message ?? error}`, 'error');
  }
}

start();
